/*
 * Registers one sprite for each pairing of a character look with a body part, crossing
 * character_looks() with a fixed table of sizes, drawing functions and pivots. Nothing is painted
 * while the list is filled. Each entry carries a callback that later wraps the canvas it is given
 * in a ToonPainter and runs the part's drawer for that look.
 */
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

// A joint in sprite pixels (y down) as the manifest's pivot fraction from the bottom left.
constexpr Vec2 pivot_at(Vec2 joint, int width, int height) {
  // Joints count y down from the top, hence the flip: shoulder_root {11, 11} in a 36 by 22 sprite
  // becomes about {0.3056, 0.5}.
  return {joint.x / static_cast<float>(width), 1.0f - joint.y / static_cast<float>(height)};
}

}  // namespace

void add_character_sprites(SpriteList& list) {
  // Static because the callbacks keep references to these rows after the function has returned.
  static const PartSpec parts[] = {
      {"body", body_width, body_height, draw_body, {0.5f, 0.0f}},
      {"head", head_size, head_size, draw_head, {0.5f, 0.1f}},
      {"arm", arm_width, arm_height, draw_arm, {0.16f, 0.5f}},
      {"leg", leg_width, leg_height, draw_leg, {0.5f, 0.92f}},
      {"shoulder_front", shoulder_width, shoulder_height, draw_shoulder_front,
       pivot_at(joint::shoulder_root, shoulder_width, shoulder_height)},
      {"shoulder_back", shoulder_width, shoulder_height, draw_shoulder_back,
       pivot_at(joint::shoulder_root, shoulder_width, shoulder_height)},
      {"forearm", forearm_width, forearm_height, draw_forearm,
       pivot_at(joint::forearm_elbow, forearm_width, forearm_height)},
      {"forearm_outline", forearm_outline_width, forearm_outline_height, draw_forearm_outline,
       pivot_at(joint::forearm_outline_elbow, forearm_outline_width, forearm_outline_height)},
  };
  for (const CharacterLook& look : character_looks()) {
    for (const PartSpec& part : parts) {
      // The look is captured by reference as well, so the vector behind character_looks() must
      // outlive the list unchanged.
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
