/*
 * Applies the authored sizing and placing rules once at the start, and again on every physics step
 * when asked to. Each rule measures either the canvas or the camera's view, depending on
 * isNormalTransform. The screenWidth and screenHeight fields carry the result of the sizing rule
 * on to the text and collider rules.
 */
#include "menus/resize_position.h"

#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/resources/type_registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {

void ResizePosition::OnStart() { ApplyRules(); }

void ResizePosition::OnPhysicsStep() {
  if (updatePositionAndSizeInRuntime) ApplyRules();
}

// Sizing must come first, because resizeText and colliderReshape read the fields it writes. With
// doResize off they work from the authored screenWidth and screenHeight instead.
void ResizePosition::ApplyRules() {
  if (doResize) matchedScreenSize();
  if (doPosition) positionInDesiredScreen();
  if (isText) resizeText();
  if (reshapeCollider) colliderReshape();
}

// The search starts at the object itself and takes the nearest canvas above it; a UI object under
// no canvas falls back to the logical screen.
glm::vec2 ResizePosition::ScreenSize() const {
  if (!isNormalTransform)
    for (const engine::GameObject* o = &GetGameObject(); o; o = o->Parent())
      if (const auto* canvas = o->GetComponent<engine::Canvas>()) return canvas->CurrentSize();
  return glm::vec2(engine::kLogicalScreenSize);
}

// An orthographic size of 5 gives a height of 10. Without a main camera the result is 0, which
// collapses scales and positions computed from it to 0.
float ResizePosition::ViewHeight() const {
  const engine::Camera* camera = engine::Camera::Main();
  return camera ? 2.0f * camera->orthographicSize : 0.0f;
}

void ResizePosition::takeScreenSize() {
  const glm::vec2 screen = ScreenSize();
  screenWidth = screen.x;
  screenHeight = screen.y;
}

void ResizePosition::matchedScreenSize() {
  const glm::vec2 screen = ScreenSize();
  auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
  if (isFullScreen) {
    takeScreenSize();
    // A full-screen world object only gets its fields filled in; its transform is not scaled.
    if (isNormalTransform || !rect) return;
    // The webcam case swaps the sides and lengthens the second: a 1000 by 2000 canvas with factor
    // 10 gives 2000 by 1100.
    rect->sizeDelta = isWebcamTexture ? glm::vec2(screenHeight, screenWidth + screenWidth / webcamWidthCorrectionFactor)
                                      : glm::vec2(screenWidth, screenHeight);
    rect->anchoredPosition = glm::vec2(customPosition);
    return;
  }
  // From here the fields hold one hundredth of the screen, not its full size as in full-screen
  // mode, so the portions act as percentages: 1920 wide gives 19.2, and a portion of 50 gives 960.
  screenWidth = screen.x / 100.0f;
  screenHeight = screen.y / 100.0f;
  if (isNormalTransform) {
    const float view = ViewHeight();
    // A sprite's width ignores the aspect ratio, so equal portions give equal scales. With a view
    // height of 10, a 1920 by 1080 screen and a portion of 50, a sprite gets 5 and another object
    // about 8.89.
    const float width = isSprite ? view * widthPortion * 0.01f : view * (screen.x / screen.y) * widthPortion * 0.01f;
    GetTransform().SetLocalScale({width, view * heightPortion * 0.01f, 0.0f});
  } else if (rect) {
    rect->sizeDelta = {screenWidth * widthPortion, screenHeight * heightPortion};
  }
}

void ResizePosition::positionInDesiredScreen() {
  const glm::vec2 screen = ScreenSize();
  if (isNormalTransform) {
    const float view = ViewHeight();
    GetTransform().SetLocalPosition(
        {view * (screen.x / screen.y) * positionInWidth * 0.01f, view * positionInHeight * 0.01f, 1.0f});
  } else if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>()) {
    // Divides the screen afresh because screenWidth may hold the full width. The result is an
    // offset from the anchor, in percent of the canvas.
    rect->anchoredPosition = {screen.x / 100.0f * positionInWidth, screen.y / 100.0f * positionInHeight};
  }
}

// The size is cut to a whole number: 19.2 times 1.5 is 28.8, which becomes 28.
void ResizePosition::resizeText() {
  if (auto* text = GetGameObject().GetComponent<engine::Text>())
    text->fontSize = static_cast<float>(static_cast<int>(screenWidth * textSizeMultiplier));
}

void ResizePosition::colliderReshape() {
  if (auto* collider = GetGameObject().GetComponent<engine::BoxCollider2D>()) {
    // A square whose side follows the screen's height alone: 10.8 times 1.5 gives 16.2.
    collider->SetSize(glm::vec2(screenHeight * colliderReshapeMultiplyer));
    collider->SetOffset(glm::vec2(0.0f));
  }
}

void ResizePosition::DescribeFields(engine::Fields<ResizePosition>& f) {
  f.Add("isNormalTransform", &ResizePosition::isNormalTransform)
      .Add("isSprite", &ResizePosition::isSprite)
      .Add("doResize", &ResizePosition::doResize)
      .Add("isFullScreen", &ResizePosition::isFullScreen)
      .Add("doPosition", &ResizePosition::doPosition)
      .Add("updatePositionAndSizeInRuntime", &ResizePosition::updatePositionAndSizeInRuntime)
      .Add("isText", &ResizePosition::isText)
      .Add("reshapeCollider", &ResizePosition::reshapeCollider)
      .Add("isWebcamTexture", &ResizePosition::isWebcamTexture)
      .Add("screenWidth", &ResizePosition::screenWidth)
      .Add("screenHeight", &ResizePosition::screenHeight)
      .Add("widthPortion", &ResizePosition::widthPortion)
      .Add("heightPortion", &ResizePosition::heightPortion)
      .Add("customPosition", &ResizePosition::customPosition)
      .Add("positionInWidth", &ResizePosition::positionInWidth)
      .Add("positionInHeight", &ResizePosition::positionInHeight)
      .Add("textSizeMultiplier", &ResizePosition::textSizeMultiplier)
      .Add("colliderReshapeMultiplyer", &ResizePosition::colliderReshapeMultiplyer)
      .Add("webcamWidthCorrectionFactor", &ResizePosition::webcamWidthCorrectionFactor);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<ResizePosition>("ResizePosition");
}

}  // namespace game
