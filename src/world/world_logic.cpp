#include "world/world_logic.h"

#include "platform/type_registry.h"
#include "world/world_effects.h"

namespace game {

// Placeholder bodies: the projectile pools are being written.
void WorldLogic::CreateBullet(glm::vec2, glm::vec2, float, float, float, float, engine::LayerMask) {}
void WorldLogic::CreateRayBullet(glm::vec2, glm::vec2, float, float, float, float, engine::LayerMask, engine::Color) {}
void WorldLogic::CreateGrenade(glm::vec2, glm::vec2, float, float, float, float, engine::LayerMask) {}
void WorldLogic::CreateExplosion(glm::vec2, float, float, float, engine::LayerMask, bool) {}
WorldEffects* WorldLogic::Effects() const { return WorldEffects::Instance(); }
void WorldLogic::AwakeSingleton() {}

void WorldLogic::DescribeFields(engine::Fields<WorldLogic>& f) {
  f.Add("BulletPullCount", &WorldLogic::BulletPullCount)
      .Add("RayBulletPullCount", &WorldLogic::RayBulletPullCount)
      .Add("ExplosionPullCount", &WorldLogic::ExplosionPullCount);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<WorldLogic, SingletonBase>("WorldLogic");
}

}  // namespace game
