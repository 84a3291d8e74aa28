#pragma once

#include <box2d/box2d.h>

namespace engine {

class ProjectSettings;

// Which fixtures may touch, by the project's layer collision matrix. Box2D's own
// filter has 16 category bits and the project has 32 layers, so a fixture's
// categoryBits carries its layer number instead and this filter replaces the
// bit test. Internal to the physics world; game code never sees it.
class LayerFilter final : public b2ContactFilter {
 public:
  explicit LayerFilter(const ProjectSettings& project) : project_(project) {}

  static b2Filter ForLayer(int layer);
  static int LayerOf(const b2Fixture& fixture) { return fixture.GetFilterData().categoryBits; }

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

 private:
  const ProjectSettings& project_;
};

}  // namespace engine
