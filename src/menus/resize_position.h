#pragma once

#include <glm/glm.hpp>

#include "platform/objects/component.h"
#include "platform/resources/fields_fwd.h"

namespace game {

// Sizes and places its object as a share of the screen (a UI rectangle) or of
// the main camera's view (a world object), so that a layout authored for one
// screen fits every other. For a UI rectangle the screen is its canvas, in the
// canvas's units; for a world object it is the logical screen in pixels.
//   {"type": "ResizePosition", "doResize": true, "widthPortion": 50}
class ResizePosition : public engine::Behaviour {
 public:
  bool isNormalTransform = false;
  bool isSprite = false;
  bool doResize = false;
  bool isFullScreen = false;
  bool doPosition = false;
  bool updatePositionAndSizeInRuntime = false;
  bool isText = false;
  bool reshapeCollider = false;
  bool isWebcamTexture = false;
  float screenWidth = 0.0f;
  float screenHeight = 0.0f;
  float widthPortion = 100.0f;
  float heightPortion = 100.0f;
  glm::vec3 customPosition{0.0f};
  float positionInWidth = 1.0f;
  float positionInHeight = 1.0f;
  float textSizeMultiplier = 1.5f;
  float colliderReshapeMultiplyer = 1.5f;
  float webcamWidthCorrectionFactor = 10.0f;

  void matchedScreenSize();
  void positionInDesiredScreen();
  void resizeText();
  void colliderReshape();
  void takeScreenSize();

  static void DescribeFields(engine::Fields<ResizePosition>& f);

 protected:
  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  void ApplyRules();
  glm::vec2 ScreenSize() const;
  // Twice the main camera's orthographic size: the view's height in world units.
  float ViewHeight() const;
};

}  // namespace game
