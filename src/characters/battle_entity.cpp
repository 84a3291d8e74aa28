/*
 * Keeps the current level's registry in storage that belongs to the running Runtime, and answers
 * the level-wide questions from it. The static queries go through Instance and accept that no
 * level has started yet: LevelIsOver is then false.
 */
#include "characters/battle_entity.h"

#include "characters/character.h"
#include "core/float_math.h"
#include "platform/runtime.h"
#include "platform/time/time.h"

namespace game {

namespace {
struct CurrentBattle {
  std::unique_ptr<BattleEntity> registry;
};

std::unique_ptr<BattleEntity>& Current() { return engine::Runtime::Current().RunLocal<CurrentBattle>().registry; }
}  // namespace

BattleEntity* BattleEntity::Instance() { return Current().get(); }

BattleEntity& BattleEntity::StartNew() {
  // The old registry is destroyed here, so pointers and references taken from it earlier must not
  // be used afterwards.
  Current().reset(new BattleEntity());
  return *Current();
}

bool BattleEntity::LevelIsOver() {
  const BattleEntity* current = Instance();
  return current && current->IsGameOver;
}

BattleEntity::BattleEntity() : startTime_(engine::Time::GameTime()) {}

int BattleEntity::EnemiesAlive() const {
  int alive = 0;
  // The reference is tested first because a listed enemy may already be destroyed.
  for (const engine::Ref<Character>& enemy : enemiesCharacters_)
    if (enemy && !enemy->IsDead()) ++alive;
  return alive;
}

double BattleEntity::LevelTime() const { return engine::Time::GameTime() - startTime_; }

void BattleEntity::SetControlledCharacter(Character* character) { controlledCharacter_ = character; }

// Uses the same bit, 1, that TakeMoved reads; change both together.
void BattleEntity::CharacterMoved(const Character& character) { moved_.Set(character.GetHandle(), 1, true); }

bool BattleEntity::GameInPause() { return IsApproximatelyZero(engine::Time::TimeScale()) || LevelIsOver(); }

}  // namespace game
