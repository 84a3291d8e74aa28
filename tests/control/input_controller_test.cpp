// The input controller: which provider is active after each trigger, what the
// profile hears, and what the selected character and the reticle get.
#include "control/input_controller.h"

#include <vector>

#include <gtest/gtest.h>

#include "characters/character_test_support.h"
#include "core/player_profile.h"
#include "platform/input/key_code.h"
#include "platform/objects/game_object.h"
#include "platform/physics/rigidbody_2d.h"

namespace {

using engine::KeyCode;
using game::InputType;

// Records each input type the profile announces, so the tests can count switches as well as check
// the final state.
class InputControllerTest : public test::GameContentTest {
 protected:
  InputControllerTest() {
    subscription_ =
        game::PlayerProfile::OnSetInputType().Subscribe([this](InputType type) { events_.push_back(type); });
  }
  // The handler captures this, so it must be gone from the profile's event before the fixture is
  // destroyed.
  ~InputControllerTest() override { game::PlayerProfile::OnSetInputType().Unsubscribe(subscription_); }

  // Created as a scene would make it, with a provider for each type unless
  // `withGamePad` is false.
  game::InputController& MakeController(bool withGamePad = true) {
    // The providers start disabled, so an enabled one has been switched on by the controller.
    for (test::FakeInput** provider : {&keyboard_, &gamePad_, &touch_}) {
      *provider = &engine::GameObject::Create("Provider").AddComponent<test::FakeInput>();
      (*provider)->enabled = false;
    }
    engine::GameObject& object = engine::GameObject::Create("InputController");
    // Kept inactive while the component is added and its provider fields are filled, so that the
    // controller starts with them in place when the object is activated below.
    object.SetActive(false);
    auto& controller = object.AddComponent<game::InputController>();
    controller.KeyBoardAndMouseInput = keyboard_;
    // The fake exists either way; without this line the controller's own slot stays empty.
    if (withGamePad) controller.GamePadInput = gamePad_;
    controller.TouchScreenInput = touch_;
    object.SetActive(true);
    // Drops what the start itself announced, so tests count from zero.
    events_.clear();
    return controller;
  }

  // Puts the keys down in the same frame. The releases are queued after the step, so the
  // controller sees them in the next frame that runs.
  void Press(const std::vector<KeyCode>& keys) {
    for (KeyCode key : keys) runtime_->GetInput().PressKey(key);
    Step();
    for (KeyCode key : keys) runtime_->GetInput().ReleaseKey(key);
  }

  test::FakeInput* Provider(InputType type) {
    switch (type) {
      case InputType::KeyboardAndMouse:
        return keyboard_;
      case InputType::GamePad:
        return gamePad_;
      case InputType::TouchScreen:
        return touch_;
    }
    // Reached for a value that is none of the three types.
    return nullptr;
  }

  test::FakeInput* keyboard_ = nullptr;
  test::FakeInput* gamePad_ = nullptr;
  test::FakeInput* touch_ = nullptr;
  std::vector<InputType> events_;
  engine::Event<InputType>::Token subscription_ = 0;
};

TEST_F(InputControllerTest, SwitchesByTouchAndSelectionKeys) {
  struct Case {
    const char* name;
    InputType from;
    bool touch;
    std::vector<KeyCode> keys;
    InputType to;
    // How many announcements the frame must cause, including ones that a later switch in the same
    // frame overrides.
    std::size_t switches;
  };
  // The cases with both keys fix the order of the checks: pad key first, then Space. From the
  // keyboard this goes to the gamepad and back, two switches; from the gamepad the pad key changes
  // nothing and Space switches once. Space ends up winning each time.
  const Case cases[] = {
      {"touch from keyboard", InputType::KeyboardAndMouse, true, {}, InputType::TouchScreen, 1},
      {"touch from gamepad", InputType::GamePad, true, {}, InputType::TouchScreen, 1},
      {"pad key from keyboard", InputType::KeyboardAndMouse, false, {KeyCode::JoystickButton0}, InputType::GamePad, 1},
      {"pad key from touch", InputType::TouchScreen, false, {KeyCode::JoystickButton0}, InputType::GamePad, 1},
      {"space from gamepad", InputType::GamePad, false, {KeyCode::Space}, InputType::KeyboardAndMouse, 1},
      {"space from touch", InputType::TouchScreen, false, {KeyCode::Space}, InputType::KeyboardAndMouse, 1},
      {"pad key while on the pad", InputType::GamePad, false, {KeyCode::JoystickButton0}, InputType::GamePad, 0},
      {"space while on the keyboard",
       InputType::KeyboardAndMouse,
       false,
       {KeyCode::Space},
       InputType::KeyboardAndMouse,
       0},
      {"both keys from keyboard",
       InputType::KeyboardAndMouse,
       false,
       {KeyCode::Space, KeyCode::JoystickButton0},
       InputType::KeyboardAndMouse,
       2},
      {"both keys from touch",
       InputType::TouchScreen,
       false,
       {KeyCode::Space, KeyCode::JoystickButton0},
       InputType::KeyboardAndMouse,
       2},
      {"both keys from gamepad",
       InputType::GamePad,
       false,
       {KeyCode::Space, KeyCode::JoystickButton0},
       InputType::KeyboardAndMouse,
       1},
  };
  game::InputController& controller = MakeController();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lifts the finger of an earlier touch case. The frame also takes in the key releases that
    // Press left pending, so no case sees input from the one before.
    runtime_->GetInput().TouchUp(1, {0, 0});
    Step();
    controller.SetController(c.from);
    // SetController may itself announce a switch to the starting type, which must not count.
    events_.clear();
    // The touch is picked up by the frame inside Press, which runs even when the key list is
    // empty.
    if (c.touch) runtime_->GetInput().TouchDown(1, {100, 100});
    Press(c.keys);
    EXPECT_EQ(controller.GetInputType(), c.to);
    EXPECT_EQ(controller.CurrentController(), Provider(c.to));
    EXPECT_EQ(events_.size(), c.switches);
    // Cases without a switch leave the list empty, and back() on an empty vector is undefined.
    if (!events_.empty()) {
      EXPECT_EQ(events_.back(), c.to);
    }
    EXPECT_EQ(game::PlayerProfile::GetInputType(), c.to);
    for (InputType type : {InputType::KeyboardAndMouse, InputType::GamePad, InputType::TouchScreen})
      EXPECT_EQ(Provider(type)->EnabledControl(), type == c.to);
  }
}

TEST_F(InputControllerTest, AnEmptyProfileStartsWithTheDefaultTypeAndStoresIt) {
  game::InputController& controller = MakeController();
  EXPECT_EQ(controller.GetInputType(), InputType::KeyboardAndMouse);
  // The fallback of -1 tells a stored 0 from an entry that was not written.
  EXPECT_EQ(runtime_->GetStore().GetInt("InputType", -1), 0);
}

TEST_F(InputControllerTest, AStoredNumberThatIsNoTypeOrAMissingProviderSelectsTheKeyboard) {
  // Has to be stored before the controller is created, because the type is read when it starts.
  runtime_->GetStore().SetInt("InputType", 7);
  game::InputController& controller = MakeController(/*withGamePad=*/false);
  EXPECT_EQ(controller.CurrentController(), keyboard_);
  // The keyboard's number replaces the invalid 7 in the profile.
  EXPECT_EQ(runtime_->GetStore().GetInt("InputType", -1), 0);
  // The gamepad slot is empty, so the request ends with the keyboard active instead of no provider
  // at all.
  controller.SetController(InputType::GamePad);
  EXPECT_EQ(controller.GetInputType(), InputType::KeyboardAndMouse);
  EXPECT_TRUE(keyboard_->EnabledControl());
}

TEST_F(InputControllerTest, TheSelectedCharacterFollowsEverySwitch) {
  game::InputController& controller = MakeController();
  // Switched before any character exists: the later one gets the active provider.
  controller.SetController(InputType::TouchScreen);
  Ground(0.0f, 0.0f);
  game::Character& hero = Hero({0, 0.02f, 0});
  controller.SelectCharacter(&hero);
  touch_->moveAxis = {1, 0};
  // Gives the hero time to pick up speed from the touch provider's axis.
  Step(30);
  EXPECT_GT(hero.RB()->Velocity().x, 1.0f);
  // With touch back at zero, a later run to the left can come only from the gamepad provider.
  touch_->moveAxis = {0, 0};
  runtime_->GetInput().TouchDown(1, {10, 10});
  Step();
  runtime_->GetInput().TouchUp(1, {10, 10});
  gamePad_->moveAxis = {-1, 0};
  // The hero was given the touch provider; the switch must hand over the gamepad provider without
  // a second SelectCharacter.
  Press({KeyCode::JoystickButton0});
  Step(30);
  EXPECT_LT(hero.RB()->Velocity().x, -1.0f);
}

// No frame runs between the start with the keyboard and the switch to the gamepad, so the
// keyboard's count must be exactly 0.
TEST_F(InputControllerTest, OnlyTheActiveProviderIsUpdated) {
  game::InputController& controller = MakeController();
  controller.SetController(InputType::GamePad);
  Step(3);
  EXPECT_EQ(gamePad_->updates, 3);
  EXPECT_EQ(keyboard_->updates, 0);
  EXPECT_EQ(touch_->updates, 0);
}

}  // namespace
