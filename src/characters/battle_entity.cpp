#include "characters/battle_entity.h"

#include <algorithm>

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
  for (const engine::Ref<Character>& enemy : enemiesCharacters_)
    if (enemy && !enemy->IsDead()) ++alive;
  return alive;
}

double BattleEntity::LevelTime() const { return engine::Time::GameTime() - startTime_; }

void BattleEntity::SetControlledCharacter(Character* character) { controlledCharacter_ = character; }

void BattleEntity::CharacterMoved(const Character& character) {
  const std::uint32_t slot = character.GetHandle().index;
  // Grown with the handle slots, which only grow when the world does.
  if (slot >= movedBySlot_.size()) movedBySlot_.resize(std::max<std::size_t>(slot + 1, 2 * movedBySlot_.size()));
  movedBySlot_[slot] = 1;
}

bool BattleEntity::TakeMoved(const engine::Ref<Character>& character) {
  const std::uint32_t slot = character.GetHandle().index;
  if (slot >= movedBySlot_.size() || !movedBySlot_[slot]) return false;
  movedBySlot_[slot] = 0;
  return true;
}

bool BattleEntity::GameInPause() { return IsApproximatelyZero(engine::Time::TimeScale()) || LevelIsOver(); }

}  // namespace game
