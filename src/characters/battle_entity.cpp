/*
 * Keeps the shared state of the running level: StartNew swaps in a fresh registry stamped with the
 * current game time, and the queries answer from it.
 */
#include "characters/battle_entity.h"

#include "core/float_math.h"
#include "characters/character.h"
#include "platform/time.h"

namespace game {

BattleEntity& BattleEntity::StartNew() {
  // Destroys the previous registry, so references obtained from it must not be kept across levels.
  instance_.reset(new BattleEntity());
  return *instance_;
}

BattleEntity::BattleEntity() : startTime_(engine::Time::GameTime()) {}

int BattleEntity::EnemiesAlive() const {
  int alive = 0;
  for (const engine::Ref<Character>& enemy : enemiesCharacters_)
    if (enemy && !enemy->IsDead()) ++alive;
  return alive;
}

// Opened at game second 40 and read at 100, this gives 60.
double BattleEntity::LevelTime() const { return engine::Time::GameTime() - startTime_; }

void BattleEntity::SetControlledCharacter(Character* character) { controlledCharacter_ = character; }

bool BattleEntity::GameInPause() {
  return IsApproximatelyZero(engine::Time::TimeScale()) || LevelIsOver();
}

}  // namespace game
