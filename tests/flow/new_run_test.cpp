// What the game keeps for a run (the level's registry, the key binding model
// and the events game objects listen to) ends with it: the next run in the
// same process starts without any of it.
#include <gtest/gtest.h>

#include "characters/battle_entity.h"
#include "characters/character.h"
#include "control/key_binding.h"
#include "core/player_profile.h"
#include "support/runtime_fixture.h"

namespace {

using game::BattleEntity;
using game::KeyBinding;

class NewRunTest : public test::RuntimeTest {};

TEST_F(NewRunTest, TheRegistryTheBindingsAndTheirListenersStayWithTheRunThatMadeThem) {
  BattleEntity::StartNew().IsGameOver = true;
  KeyBinding::LoadKeys();
  KeyBinding::SetInDictionary(game::InputType::KeyboardAndMouse, game::ActionKey::Jump, engine::KeyCode::F);
  game::Character::OnUserCharacterDeath().Subscribe([] {});
  ASSERT_TRUE(BattleEntity::LevelIsOver());
  ASSERT_TRUE(KeyBinding::IsInitialized());

  Restart();
  EXPECT_EQ(BattleEntity::Instance(), nullptr);
  EXPECT_FALSE(BattleEntity::LevelIsOver());
  EXPECT_FALSE(KeyBinding::IsInitialized());
  EXPECT_EQ(KeyBinding::SelectedKeys(), nullptr);
  EXPECT_TRUE(KeyBinding::KeyboardKeys().empty());
  EXPECT_TRUE(game::PlayerProfile::OnSetInputType().Empty());
  EXPECT_TRUE(game::Character::OnUserCharacterDeath().Empty());
}

}  // namespace
