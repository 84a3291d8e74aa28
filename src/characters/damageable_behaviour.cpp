/*
 * Gives a damageable component its 2D position and its entry in the current battle's list of
 * damageable objects, doing nothing when there is no battle.
 */
#include "characters/damageable_behaviour.h"

#include <vector>

#include "characters/battle_entity.h"
#include "platform/objects/transform.h"

namespace game {

glm::vec2 DamageableBehaviour::Position() const { return glm::vec2(GetTransform().Position()); }

void DamageableBehaviour::AddInDamageableObjects() {
  if (BattleEntity* battle = BattleEntity::Instance()) battle->DamageableObjects().emplace_back(this, this);
}

void DamageableBehaviour::LeaveDamageableObjects() {
  // Leaving without an entry has no effect.
  if (BattleEntity* battle = BattleEntity::Instance()) std::erase(battle->DamageableObjects(), this);
}

}  // namespace game
