/*
 * Holds a set of layer masks as an asset with read-only access: DescribeFields is the hook for the
 * private fields, and the getters return copies.
 */
#pragma once

#include "platform/objects/layer_mask.h"
#include "platform/resources/asset.h"
#include "platform/resources/fields_fwd.h"

namespace game {

// The six layer masks the game tests colliders against.
class LayersSettings : public engine::Asset {
 public:
  // The getters share one signature, which is what lets B::Mask accept a pointer to whichever is
  // wanted.
  engine::LayerMask GroundMask() const { return groundLayer; }
  engine::LayerMask BulletCollidedMask() const { return bulletCollidedMask; }
  // Returns a mask like its neighbours, not a layer number.
  engine::LayerMask DynamicPropLayer() const { return dynamicPropLayer; }
  engine::LayerMask AlliesMask() const { return alliesMask; }
  engine::LayerMask EnemyMask() const { return enemyMask; }
  engine::LayerMask LootMask() const { return lootMask; }

  static void DescribeFields(engine::Fields<LayersSettings>& f);

 private:
  engine::LayerMask groundLayer;
  engine::LayerMask bulletCollidedMask;
  engine::LayerMask dynamicPropLayer;
  engine::LayerMask alliesMask;
  engine::LayerMask enemyMask;
  engine::LayerMask lootMask;
};

}  // namespace game
