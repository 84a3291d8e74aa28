#include "decor.h"

#include <vector>

namespace assetgen {

Shape hazard_stripes(const Box& box, float width) {
    std::vector<Shape> bars;
    const float h = box.height();
    for (float x = box.x0 - h; x < box.x1 + h; x += 2.0f * width) {
        bars.push_back(polygon({{x, box.y1}, {x + width, box.y1}, {x + width + h, box.y0}, {x + h, box.y0}}));
    }
    return union_of(bars) & rect(box);
}

void draw_bolt(ToonPainter& toon, Vec2 centre, float radius) {
    toon.canvas().fill(circle(centre, radius), palette::steel.darker(0.2f));
    toon.canvas().fill(circle(centre - Vec2{radius, radius} * 0.3f, radius * 0.45f), palette::white.with_alpha(0.5f));
    toon.canvas().fill(circle(centre, radius).shell(toon.canvas().pixel()), palette::ink.with_alpha(0.7f));
}

void draw_lamp(ToonPainter& toon, Vec2 centre, float radius, Colour light, float halo) {
    if (halo > 0.0f) toon.glow(circle(centre, radius), light, halo);
    toon.flat(circle(centre, radius), light);
    toon.detail(circle(centre - Vec2{radius, radius} * 0.35f, radius * 0.4f), palette::white.with_alpha(0.75f));
}

}  // namespace assetgen
