#include <array>
#include <string>

#include "background_layers.h"
#include "sprite_catalogue.h"
#include "toon_painter.h"

namespace assetgen {
namespace {

// Scenes are drawn in these local units and scaled to each picture's size, so a
// level's tile and its menu background show the same view.
constexpr float view_width = 960.0f;
constexpr float view_height = 540.0f;

// What sets one level apart in the menus: where the parallax stands, the glow
// over the horizon and what stands on the ground.
struct LevelLook {
    const char* name;
    float far_offset;   // pixels of the layer scrolled away
    float near_offset;
    Colour horizon_glow;
    Colour ground;
    void (*props)(Canvas&);
};

const std::array<Canvas, 3>& background_layers() {
    static const std::array<Canvas, 3> layers = [] {
        std::array<Canvas, 3> drawn{Canvas(background_layer_width, background_layer_height),
                                    Canvas(background_layer_width, background_layer_height),
                                    Canvas(background_layer_width, background_layer_height)};
        draw_sky(drawn[0]);
        draw_far(drawn[1]);
        draw_near(drawn[2]);
        return drawn;
    }();
    return layers;
}

// A wrapping layer scrolled left by `offset` layer pixels, filling the height.
void stamp_layer(Canvas& c, const Canvas& layer, float offset) {
    const float zoom = static_cast<float>(c.height()) / static_cast<float>(background_layer_height) * 1.05f;
    const float span = static_cast<float>(background_layer_width) * zoom;
    const float top = static_cast<float>(c.height()) - static_cast<float>(background_layer_height) * zoom;
    for (float x = -offset * zoom; x < static_cast<float>(c.width()); x += span) c.stamp(layer, {x, top}, zoom);
}

void draw_ground(Canvas& c, Colour ground) {
    const Box soil{-10, 470, view_width + 10, view_height + 10};
    c.fill(rect(soil), vertical_gradient(470, ground, view_height, ground.darker(0.6f)));
    c.fill(rect(Box{-10, 462, view_width + 10, 476}), vertical_gradient(462, Colour::hex(0x7bd65a), 476, Colour::hex(0x3f8f3a)));
    c.fill(rect(Box{-10, 476, view_width + 10, 480}), palette::ink.with_alpha(0.35f));
}

void crate(ToonPainter& toon, Canvas& c, Box box) {
    toon.part(rect(box), Colour::hex(0xb9814a));
    c.fill(rect(box.grown(-7)).shell(3), Colour::hex(0x7d5230));
    c.fill(capsule({box.x0 + 8, box.y1 - 8}, {box.x1 - 8, box.y0 + 8}, 2.5f), Colour::hex(0x7d5230));
}

void platform(ToonPainter& toon, Box box) {
    toon.part(rounded_rect(box, 4), palette::dark_steel);
    toon.flat(rect(Box{box.x0 + 4, box.y0 + 3, box.x1 - 4, box.y0 + 7}), palette::steel);
}

// The first level: crates, a ledge and a door into the base.
void first_level_props(Canvas& c) {
    ToonPainter toon(c, 2.5f);
    toon.part(rect(Box{690, 330, 790, 464}), palette::gunmetal);
    toon.part(rect(Box{712, 356, 768, 464}), Colour::hex(0x2d6a8f));
    toon.flat(rect(Box{712, 356, 768, 362}), palette::hazard_yellow);
    c.fill(circle({780, 342}, 5), palette::glow_green);
    crate(toon, c, Box{120, 404, 178, 462});
    crate(toon, c, Box{178, 404, 236, 462});
    crate(toon, c, Box{150, 346, 208, 404});
    platform(toon, Box{360, 360, 560, 380});
    platform(toon, Box{860, 300, 980, 320});
}

// The second level: a lift between cliffs and mines on the path.
void second_level_props(Canvas& c) {
    ToonPainter toon(c, 2.5f);
    toon.part(rect(Box{-20, 250, 210, 464}), Colour::hex(0x4b4f63));
    toon.flat(rect(Box{-20, 244, 210, 256}), Colour::hex(0x7bd65a));
    c.fill(capsule({330, 60}, {330, 300}, 2), palette::steel);
    c.fill(capsule({430, 60}, {430, 300}, 2), palette::steel);
    platform(toon, Box{310, 300, 450, 322});
    toon.flat(rect(Box{314, 322, 446, 328}), palette::hazard_yellow);
    for (float x : {580.0f, 700.0f}) {
        toon.part(ellipse({x, 458}, {22, 9}), palette::gunmetal);
        c.fill(circle({x, 450}, 4), palette::alarm_red);
        c.fill(circle({x, 450}, 11), palette::alarm_red.with_alpha(0.25f));
    }
    platform(toon, Box{800, 340, 980, 360});
}

const std::array<LevelLook, 2> level_looks{{
    {"level1", 0, 120, Colour::hex(0xff8a4c), Colour::hex(0x5a3b2a), first_level_props},
    {"level2", 470, 610, Colour::hex(0x4cd8ff), Colour::hex(0x3c3447), second_level_props},
}};

void draw_level_view(Canvas& c, const LevelLook& look) {
    const auto& layers = background_layers();
    stamp_layer(c, layers[0], 0);
    c.set_view({0, 0}, static_cast<float>(c.width()) / view_width);
    c.fill(rect(Box{0, 0, view_width, view_height}),
           vertical_gradient(180, look.horizon_glow.with_alpha(0.0f), 420, look.horizon_glow.with_alpha(0.4f)));
    c.set_view({0, 0}, 1);
    stamp_layer(c, layers[1], look.far_offset);
    stamp_layer(c, layers[2], look.near_offset);
    c.set_view({0, 0}, static_cast<float>(c.width()) / view_width);
    draw_ground(c, look.ground);
    look.props(c);
    c.set_view({0, 0}, 1);
}

// The menu's backdrop: the level's view, darkened towards the edges so the
// windows over it read clearly.
void draw_menu_background(Canvas& c, const LevelLook& look) {
    draw_level_view(c, look);
    c.set_view({0, 0}, static_cast<float>(c.width()) / view_width);
    c.fill(rect(Box{0, 0, view_width, view_height}),
           radial_gradient({view_width * 0.5f, view_height * 0.45f}, view_width * 0.75f, palette::black.with_alpha(0.15f),
                           palette::black.with_alpha(0.7f)));
    c.set_view({0, 0}, 1);
}

// The focus ring the menus show round the focused control: bright enough to
// read over any picture, tinted by the control's state.
void draw_focus_frame(Canvas& c) {
    const Box box{3, 3, static_cast<float>(c.width()) - 3, static_cast<float>(c.height()) - 3};
    c.fill(rounded_rect(box, 22).shell(9).grown(2), palette::ink.with_alpha(0.6f));
    c.fill(rounded_rect(box, 22).shell(9), vertical_gradient(box.y0, Colour::hex(0xffe08a), box.y1, Colour::hex(0xffb02e)));
    c.fill(rounded_rect(box.grown(-3), 19).shell(1.5f), palette::white.with_alpha(0.7f));
}

}  // namespace

void add_menu_sprites(SpriteList& list) {
    list.push_back({"ui_focus_frame", 96, 96, draw_focus_frame, {0.5f, 0.5f}, {32, 32, 32, 32}});
    for (const LevelLook& look : level_looks) {
        list.push_back({std::string("ui_level_") + look.name, 384, 216, [&look](Canvas& c) { draw_level_view(c, look); }});
        list.push_back({std::string("menu_background_") + look.name, 1280, 720,
                        [&look](Canvas& c) { draw_menu_background(c, look); }});
    }
}

}  // namespace assetgen
