#pragma once

#include <vector>

#include "characters/i_damageable.h"
#include "platform/objects/object.h"
#include "platform/objects/slot_bits.h"

namespace game {

class Character;

// The registry of one level: the player's character, the enemies, everything
// that can currently take damage, and whether the level has ended. The level
// spawner starts one per level; it lives until the next level's replaces it,
// or until the run ends.
class BattleEntity {
 public:
  // The registry started last in this run; none before the first level.
  static BattleEntity* Instance();
  // A new registry with empty lists that replaces the previous level's.
  static BattleEntity& StartNew();
  // True while the game stands still: at a time scale of (about) 0, or once
  // the current level has ended.
  static bool GameInPause();
  // The current level has ended (the player died or reached the exit).
  static bool LevelIsOver();

  Character* ControlledCharacter() const { return controlledCharacter_.Get(); }
  void SetControlledCharacter(Character* character);
  const std::vector<engine::Ref<Character>>& EnemiesCharacters() const { return enemiesCharacters_; }
  std::vector<engine::Ref<Character>>& EnemiesCharacters() { return enemiesCharacters_; }
  // Enemies still standing; the rest of the list died (and may be gone).
  int EnemiesAlive() const;
  // Game seconds since the level's registry opened, pauses left out.
  double LevelTime() const;
  const std::vector<engine::Ref<IDamageable>>& DamageableObjects() const { return damageableObjects_; }
  std::vector<engine::Ref<IDamageable>>& DamageableObjects() { return damageableObjects_; }

  // Characters whose placement changed since the fall check last looked at
  // them, kept apart from the characters (a byte per handle slot), so that a
  // check over thousands of standing enemies reads only those that moved.
  void CharacterMoved(const Character& character);
  // Whether `character` moved since it was last taken; forgets it.
  bool TakeMoved(const engine::Ref<Character>& character) { return moved_.Take(character.GetHandle(), 1); }

  bool IsGameOver = false;

 private:
  BattleEntity();
  double startTime_;

  engine::Ref<Character> controlledCharacter_;
  std::vector<engine::Ref<Character>> enemiesCharacters_;
  std::vector<engine::Ref<IDamageable>> damageableObjects_;
  engine::SlotBits moved_;
};

}  // namespace game
