#include "characters/battle_entity.h"

#include "core/float_math.h"
#include "characters/character.h"
#include "platform/time.h"

namespace game {

BattleEntity& BattleEntity::StartNew() {
  instance_.reset(new BattleEntity());
  return *instance_;
}

void BattleEntity::SetControlledCharacter(Character* character) { controlledCharacter_ = character; }

bool BattleEntity::GameInPause() {
  return IsApproximatelyZero(engine::Time::TimeScale()) || LevelIsOver();
}

}  // namespace game
