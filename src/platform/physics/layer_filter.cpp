/*
 * Stores a layer number in a fixture's category bits and asks the project's matrix whether two
 * such layers collide.
 */
#include "platform/physics/layer_filter.h"

#include "platform/scenes/project_settings.h"

namespace engine {

b2Filter LayerFilter::ForLayer(int layer) {
  b2Filter filter;
  filter.categoryBits = static_cast<uint16>(layer & 31);
  return filter;
}

bool LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) { return project_.LayersCollide(LayerOf(*a), LayerOf(*b)); }

}  // namespace engine
