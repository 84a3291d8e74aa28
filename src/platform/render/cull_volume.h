#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/objects/component.h"
#include "platform/render/bounds2d.h"
#include "platform/resources/fields_fwd.h"

namespace engine {

// A box around its object, in the object's own space, that every sprite below
// it stays inside however it is posed: a character's body parts. Culling
// decides them together by it: all are visible while the box lies wholly in
// the view and none while it lies outside, so neither their placement nor
// their bounds are worked out; only when the box crosses the edge of the view
// is each tested on its own bounds. A part found outside the box is reported
// once, and from then on the parts are always tested on their own.
class CullVolume final : public Component {
 public:
  glm::vec2 Size() const { return size_; }
  glm::vec2 Offset() const { return offset_; }
  void SetBox(glm::vec2 size, glm::vec2 offset);

  Bounds2D WorldBounds() const;

  static void DescribeFields(Fields<CullVolume>& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderSystem;

  void PlacementChanged() override;

  glm::vec2 size_{1.0f, 1.0f};
  glm::vec2 offset_{0.0f, 0.0f};
  bool registered_ = false;  // signed in with the render system
  bool overflowed_ = false;  // a part was found outside the box
  // Every member was listed by a Cull() that found the box wholly in view,
  // and none joined or needs listing again since.
  bool settled_ = false;
  std::uint32_t cullIndex_ = 0;         // its record in the render system, while signed in
  std::vector<std::uint32_t> members_;  // the records of the renderers it decides
};

}  // namespace engine
