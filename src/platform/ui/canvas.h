#pragma once

#include <glm/glm.hpp>

#include "platform/objects/component.h"
#include "platform/resources/fields_fwd.h"

namespace engine {

// The root of a UI tree. Its children are laid out in reference pixels, scaled
// to the screen by blending the width and height ratios (0 matches width,
// 1 height); the canvas is as large as the screen in those units.
class Canvas : public Component {
 public:
  glm::vec2 referenceResolution{1920.0f, 1080.0f};
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;

  float ScaleFactor(glm::vec2 screenSize) const;
  glm::vec2 Size(glm::vec2 screenSize) const { return screenSize / ScaleFactor(screenSize); }
  glm::vec2 ScreenToCanvas(glm::vec2 screenPoint, glm::vec2 screenSize) const {
    return screenPoint / ScaleFactor(screenSize);
  }

  // The canvas's size for the current screen, kept by the UI for layout.
  glm::vec2 CurrentSize() const { return currentSize_; }
  void SetScreenSize(glm::vec2 screenSize) { currentSize_ = Size(screenSize); }

  static void DescribeFields(Fields<Canvas>& f);

 protected:
  // Enabled canvases sign in with the render system, which the UI asks for them.
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec2 currentSize_{1920.0f, 1080.0f};
};

}  // namespace engine
