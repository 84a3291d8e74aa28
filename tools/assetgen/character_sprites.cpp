#include "character_art.h"
#include "sprite_catalogue.h"

namespace assetgen {
namespace {

using PartDrawer = void (*)(ToonPainter&, const CharacterLook&);

struct PartSpec {
    const char* suffix;
    int width;
    int height;
    PartDrawer draw;
    Vec2 pivot;  // the joint the engine rotates the part about
};

}  // namespace

void add_character_sprites(SpriteList& list) {
    static const PartSpec parts[] = {
        {"body", body_width, body_height, draw_body, {0.5f, 0.0f}},
        {"head", head_size, head_size, draw_head, {0.5f, 0.1f}},
        {"arm", arm_width, arm_height, draw_arm, {0.16f, 0.5f}},
        {"leg", leg_width, leg_height, draw_leg, {0.5f, 0.92f}},
    };
    for (const CharacterLook& look : character_looks()) {
        for (const PartSpec& part : parts) {
            list.push_back({look.name + "_" + part.suffix, part.width, part.height,
                            [&look, &part](Canvas& canvas) {
                                ToonPainter toon(canvas);
                                part.draw(toon, look);
                            },
                            part.pivot});
        }
    }
}

}  // namespace assetgen
