#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/objects/component.h"
#include "platform/objects/object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/fields_fwd.h"

namespace game {

// The parallax background. It hangs from the level's camera; each layer is its
// picture plus a copy joined on its right, sliding back by a share of the
// camera's motion and wrapping by two widths, so a finite picture scrolls on
// endlessly at its own depth.
//   {"type": "BackGroundController",
//    "Backgrounds": [{"CaptionLayer": "Sky", "FirstSprite": "#sky", "MultiplierScrollSpeed": 0.1}, ...]}
class BackGroundController : public engine::Behaviour {
 public:
  struct BackgroundLayer {
    std::string CaptionLayer;  // the designer's label only
    engine::Ref<engine::SpriteRenderer> FirstSprite;
    // 0: fixed on screen, 1: fixed in the world.
    float MultiplierScrollSpeed = 0.0f;
    engine::Ref<engine::SpriteRenderer> SecondSprite;  // the copy made at start
    float BorderByHorizontal = 0.0f;                   // the picture's width in its parent's units

    static void DescribeFields(engine::Fields<BackgroundLayer>& f);
  };

  std::vector<BackgroundLayer> Backgrounds;
  glm::vec3 PrevCameraPos{0.0f};

  static void DescribeFields(engine::Fields<BackGroundController>& f);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  static void MakeCopy(BackgroundLayer& layer);
  static void Scroll(engine::SpriteRenderer* picture, const glm::vec3& offset, float width);
};

}  // namespace game
