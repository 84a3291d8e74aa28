// Keyboard and mouse steering through the game's input controller template:
// the movement axis, the aim under the pointer, the reticle and the cursor.
#include <gtest/gtest.h>

#include "characters/battle_entity.h"
#include "characters/character_test_support.h"
#include "control/aim.h"
#include "control/input_controller.h"
#include "control/key_binding.h"
#include "platform/input/input.h"
#include "platform/objects/game_object.h"
#include "platform/objects/instantiate.h"
#include "platform/objects/transform.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"

namespace {

using engine::KeyCode;

// Loads the bindings as the key binding window's initialisation does.
class BindingLoader : public game::KeyBinding {
 public:
  using KeyBinding::LoadKeys;
};

// Builds a scene with a camera ten units back on z and the input controller template, then keeps
// raw pointers to the controller, its current provider and the reticle's transform. The tests
// change the device state through Input(), call Step(), and only then read provider_, because the
// provider's answers change with the frame.
class KeyBoardAndMouseInputTest : public test::GameContentTest {
 protected:
  KeyBoardAndMouseInputTest() {
    engine::GameObject& camera = engine::GameObject::Create("Camera");
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.AddComponent<engine::Camera>();
    engine::Instantiate(*runtime_->GetResources().LoadTemplate("templates/input_controller.json"));
    BindingLoader::LoadKeys();
    controller_ = game::InputController::Instance();
    provider_ = controller_->CurrentController();
    reticle_ = &controller_->Aim()->GetTransform();
    // The aim has only x and y, so a z of 7 marks the reticle's own depth: a later check that it
    // is still 7 shows that following the pointer leaves depth alone.
    reticle_->SetPosition({0, 0, 7});
    // The main camera is known from the first drawn frame on.
    Step();
  }
  engine::Input& Input() { return runtime_->GetInput(); }
  glm::vec2 WorldUnderMouse(glm::vec2 screen) {
    return glm::vec2(engine::Camera::Main()->ScreenToWorldPoint({screen, 0.0f}));
  }

  game::InputController* controller_ = nullptr;
  game::InputBaseClass* provider_ = nullptr;
  engine::Transform* reticle_ = nullptr;
};

TEST_F(KeyBoardAndMouseInputTest, MovementKeysGiveTheAxisAndLeftWins) {
  struct Case {
    std::vector<KeyCode> held;
    float axis;
  };
  // A and D held together give -1, not a cancelled 0. The right arrow gives 0 because it is not
  // one of the movement bindings.
  const Case cases[] = {{{}, 0.0f},
                        {{KeyCode::D}, 1.0f},
                        {{KeyCode::A}, -1.0f},
                        {{KeyCode::A, KeyCode::D}, -1.0f},
                        {{KeyCode::RightArrow}, 0.0f}};
  for (const Case& c : cases) {
    for (KeyCode key : c.held) Input().PressKey(key);
    Step();
    EXPECT_EQ(provider_->MoveAxis(), glm::vec2(c.axis, 0.0f)) << c.held.size();
    // Releasing the keys and stepping again starts the next case with nothing held.
    for (KeyCode key : c.held) Input().ReleaseKey(key);
    Step();
  }
}

TEST_F(KeyBoardAndMouseInputTest, AnUnboundMovementKeyNeverMoves) {
  // Giving D to Jump takes it away from the movement: the same press must now read as a jump while
  // the axis stays at 0.
  game::KeyBinding::SetInDictionary(game::InputType::KeyboardAndMouse, game::ActionKey::Jump, KeyCode::D);
  Input().PressKey(KeyCode::D);
  Step();
  EXPECT_EQ(provider_->MoveAxis(), glm::vec2(0.0f));
  EXPECT_TRUE(provider_->Jump());
}

TEST_F(KeyBoardAndMouseInputTest, TheShotKeyIsAShotOnceAndHeldUntilReleased) {
  Input().PressKey(KeyCode::Mouse0);
  Step();
  EXPECT_TRUE(provider_->Shot());
  EXPECT_TRUE(provider_->ShotPressed());
  // The key is still down in this second frame, which separates Shot(), true only in the frame of
  // the press, from ShotPressed(), true while it is held.
  Step();
  EXPECT_FALSE(provider_->Shot());
  EXPECT_TRUE(provider_->ShotPressed());
  Input().ReleaseKey(KeyCode::Mouse0);
  Step();
  EXPECT_FALSE(provider_->ShotPressed());
}

TEST_F(KeyBoardAndMouseInputTest, WhileFightingTheCursorHidesAndTheReticleFollowsThePointer) {
  game::BattleEntity::StartNew();
  Input().MoveMouse({900, 500});
  Step();
  EXPECT_FALSE(Input().CursorVisible());
  const glm::vec2 expected = WorldUnderMouse({900, 500});
  EXPECT_NEAR(provider_->AimPos().x, expected.x, 1e-4f);
  EXPECT_NEAR(provider_->AimPos().y, expected.y, 1e-4f);
  // Exact equality holds here, unlike the 1e-4 tolerance above, since the reticle takes the
  // provider's own aim and not a second conversion from the screen.
  EXPECT_EQ(reticle_->Position(), glm::vec3(provider_->AimPos(), 7.0f));
}

TEST_F(KeyBoardAndMouseInputTest, PausedOverOrOutsideABattleTheCursorShowsAndTheAimStays) {
  enum class Stop { NoBattle, Paused, GameOver };
  // No battle first: the run has none until one starts.
  for (Stop stop : {Stop::NoBattle, Stop::Paused, Stop::GameOver}) {
    SCOPED_TRACE(static_cast<int>(stop));
    game::BattleEntity* battle = stop == Stop::NoBattle ? nullptr : &game::BattleEntity::StartNew();
    Input().MoveMouse({900, 500});
    Step();
    // For the two stops within a battle this aim comes from a frame in which the fight still ran,
    // so the pointer's later move to (100, 100) would show if the stop did not freeze it.
    const glm::vec2 aim = provider_->AimPos();
    switch (stop) {
      case Stop::NoBattle:
        break;
      case Stop::Paused:
        engine::Time::SetTimeScale(0.0f);
        break;
      case Stop::GameOver:
        battle->IsGameOver = true;
        break;
    }
    Input().MoveMouse({100, 100});
    Step();
    EXPECT_TRUE(Input().CursorVisible());
    EXPECT_EQ(provider_->AimPos(), aim);
    // The time scale is global. Left at 0, it would make the game-over case pass because of the
    // pause, and it would carry on past this test.
    engine::Time::SetTimeScale(1.0f);
  }
}

}  // namespace
