// The interstitial advert of the player's death: requested by every character
// at its start, shown only once loaded, never at the exit; the end-of-level
// menu opens behind it in any case.
#include <gtest/gtest.h>

#include "core/b.h"
#include "flow/in_game_menu.h"
#include "flow/level_settings.h"
#include "flow/scene_controller.h"
#include "menus/menu_test_support.h"
#include "platform/ads/advert_card.h"
#include "platform/ads/interstitial.h"

namespace {

using engine::AdvertCard;
using engine::Interstitial;

// Drives a real level through deaths, the exit and a restart, and checks when the advert card and
// the end-of-level menu show. Each test begins in "level1" with a player already found, because
// the constructor runs StartLevel. Tests that need a loaded advert first step past kLoadSeconds,
// then kill the player with one hit.
class AdvertTest : public test::StartMenuTest {
 protected:
  AdvertTest() { StartLevel(); }
  ~AdvertTest() override {
    // This body runs before the base fixture's destructor, so the runtime can still load scene 0
    // when a test ends with a card open.
    if (AdvertCard::IsOpen()) runtime_->GetScenes().LoadSceneNow(0);
  }

  void StartLevel() {
    game::B::Levels()->LevelBySceneName("level1")->LoadLevel();
    // The player may take some frames to appear, so this waits up to ten and stops at the first
    // one that has it.
    for (int i = 0; i < 10 && !Player(); ++i) Step();
    ASSERT_NE(Player(), nullptr);
    Step();
  }
  // Null both without a battle and while the battle controls no character, which is what the
  // waiting loops test for.
  static game::Character* Player() {
    game::BattleEntity* battle = game::BattleEntity::Instance();
    return battle ? battle->ControlledCharacter() : nullptr;
  }
  // The player's fall is seen for a moment before the end-of-level face opens.
  void StepPastTheDeathBeat() { StepSeconds(game::InGameMenu::Instance()->DeathMenuDelay + 0.1f); }
  static bool MenuShown() {
    const game::InGameMenu* menu = game::InGameMenu::Instance();
    return menu && menu->HolderMenu->ActiveInHierarchy();
  }
};

TEST_F(AdvertTest, EveryCharacterRequestsItsOwnAdvertWithTheDeploymentSettings) {
  const game::GameBalance::AdvertSettings* settings = game::B::Advert();
  ASSERT_NE(settings, nullptr);
  const Interstitial* advert = Player()->GetInterstitial();
  ASSERT_NE(advert, nullptr);
  EXPECT_EQ(advert->UnitId(), settings->InterstitialUnitId());
  EXPECT_EQ(settings->TestDevices().size(), 2u);
  for (const engine::Ref<game::Character>& enemy : game::BattleEntity::Instance()->EnemiesCharacters()) {
    ASSERT_NE(enemy->GetInterstitial(), nullptr);
    // Pointers are compared, so an enemy sharing the player's advert object would fail even with
    // equal settings.
    EXPECT_NE(enemy->GetInterstitial(), advert);
  }
}

TEST_F(AdvertTest, ADeathRightAfterTheStartShowsNoAdvertAndOpensTheMenu) {
  // Must come before the damage: the case only means something while the few frames of StartLevel
  // are shorter than the load time.
  ASSERT_FALSE(Player()->GetInterstitial()->IsLoaded());
  Player()->SetDamage(10000.0f);
  Step();
  EXPECT_FALSE(AdvertCard::IsOpen());
  StepPastTheDeathBeat();
  // Checked again after the delay, so an advert that was not ready at the death may not turn up
  // late either.
  EXPECT_FALSE(AdvertCard::IsOpen());
  EXPECT_TRUE(MenuShown());
}

TEST_F(AdvertTest, ADeathOnceTheAdvertHasLoadedShowsOneCardWithTheMenuBehindIt) {
  StepSeconds(Interstitial::kLoadSeconds + 0.1f);
  Player()->SetDamage(10000.0f);
  Step();
  EXPECT_TRUE(AdvertCard::IsOpen());
  EXPECT_TRUE(Player()->GetInterstitial()->WasShown());
  StepPastTheDeathBeat();
  EXPECT_TRUE(MenuShown());
  // No input is given here: the card has to close by itself, while the menu stays.
  StepSeconds(Interstitial::kShowSeconds + 0.1f);
  EXPECT_FALSE(AdvertCard::IsOpen());
  EXPECT_TRUE(MenuShown());
}

TEST_F(AdvertTest, TheCardClosesAtReturnEscapePadButtonOrTapAndTheKeyPressesNothingBehindIt) {
  struct Case {
    const char* name;
    std::function<void()> close;
  };
  const Case cases[] = {
      {"Return", [this] { Tap(engine::KeyCode::Return); }},
      {"Escape", [this] { Tap(engine::KeyCode::Escape); }},
      {"pad button 0", [this] { Tap(engine::JoystickButtonKey(0)); }},
      {"tap",
       [this] {
         TouchAt({300, -300});
       }},
  };
  for (const Case& c : cases) {
    // The first case uses the level from the constructor; later ones need a new one, since the
    // case before killed its player.
    if (&c != cases) StartLevel();
    StepSeconds(Interstitial::kLoadSeconds + 0.1f);
    Player()->SetDamage(10000.0f);
    Step();
    ASSERT_TRUE(AdvertCard::IsOpen()) << c.name;
    c.close();
    Step();
    EXPECT_FALSE(AdvertCard::IsOpen()) << c.name;
    StepPastTheDeathBeat();
    // The restart button has the focus behind the card; it was not pressed.
    EXPECT_TRUE(MenuShown()) << c.name;
    EXPECT_TRUE(game::BattleEntity::LevelIsOver()) << c.name;
  }
}

TEST_F(AdvertTest, ReachingTheExitShowsNoAdvert) {
  // With the advert loaded, its absence at the exit cannot be put down to loading.
  StepSeconds(Interstitial::kLoadSeconds + 0.1f);
  game::InGameMenu::Instance()->ShowGameOver(true);
  Step();
  EXPECT_FALSE(AdvertCard::IsOpen());
  EXPECT_TRUE(MenuShown());
}

TEST_F(AdvertTest, ARestartRequestsANewAdvertThatMustLoadAgain) {
  StepSeconds(Interstitial::kLoadSeconds + 0.1f);
  ASSERT_TRUE(Player()->GetInterstitial()->IsLoaded());
  game::SceneController::RestartCurrentLevel();
  // These frames let the restart take effect before the search, which could otherwise find the old
  // player with its loaded advert.
  Step(2);
  for (int i = 0; i < 10 && !Player(); ++i) Step();
  ASSERT_NE(Player(), nullptr);
  Step();
  ASSERT_NE(Player()->GetInterstitial(), nullptr);
  EXPECT_FALSE(Player()->GetInterstitial()->IsLoaded());
}

}  // namespace
