/*
 * Checks the key binding model, which keeps one map of actions to keys for the keyboard and one
 * for the gamepad. Loading fills both maps from the built-in defaults and the profile's stored
 * numbers; rebinding changes a map in memory, and saving or resetting writes to the profile and
 * loads again. The profile's input type decides which map the key queries read, through a selected
 * map that is empty before the first load. The model is static, so the tests call it directly, and
 * a registered window is told to refresh after changes. The maps are compared as text, which
 * checks their order along with their contents.
 */
#include "control/key_binding.h"

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/player_profile.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/world.h"
#include "platform/resources/fields.h"
#include "support/runtime_fixture.h"

using engine::KeyCode;
using game::ActionKey;
using game::InputType;
using game::KeyBinding;
using game::KeyMap;
using game::PlayerProfile;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Written in the order of the model's table, because Describe prints a map in iteration order.
constexpr const char* kDefaultKeyboard =
    "MoveToLeft=A MoveToRight=D Shot=Mouse0 Jump=Space Reload=R NextGun=Tab Interaction=E";
// Five entries: the gamepad has none for MoveToLeft and MoveToRight, so those actions are missing
// rather than None.
constexpr const char* kDefaultGamePad =
    "Shot=JoystickButton5 Jump=JoystickButton0 Reload=JoystickButton2 NextGun=JoystickButton3 "
    "Interaction=JoystickButton1";

constexpr ActionKey kAllActions[] = {ActionKey::MoveToLeft, ActionKey::MoveToRight, ActionKey::Shot,
                                     ActionKey::Jump,       ActionKey::Reload,      ActionKey::NextGun,
                                     ActionKey::Interaction};

// "Action=Key ..." in iteration order.
std::string Describe(const KeyMap& map) {
  // A map with Jump on E and Shot unbound gives "Jump=E Shot=None"; an empty map gives an empty
  // string.
  std::string text;
  for (const auto& [action, key] : map) {
    if (!text.empty()) text += ' ';
    text += std::string(engine::EnumName(action)) + "=" + std::string(engine::KeyCodeName(key));
  }
  return text;
}

// Plain numbers make it possible to compare the keys with the code ranges written out in the
// tests.
std::vector<int> Numbers(std::span<const KeyCode> keys) {
  std::vector<int> numbers;
  for (KeyCode key : keys) numbers.push_back(static_cast<int>(key));
  return numbers;
}

// Stands in for the key binding window: it loads the model as the window's
// initialisation does, registers as the model's window and counts refreshes.
class TestWindow : public KeyBinding {
 public:
  using KeyBinding::LoadKeys;
  // Separate from creation, so a window counts refreshes from this call on.
  void Register() { RegisterWindow(*this); }
  int refreshes = 0;

 private:
  void UpdateValueButtons() override { ++refreshes; }
};

class KeyBindingTest : public test::RuntimeTest {
 protected:
  engine::KeyValueStore& Store() { return Runtime().GetStore(); }
  // The key stays down until Release, unlike a tap, so a test can follow it over several frames.
  void Press(KeyCode key) {
    Runtime().GetInput().PressKey(key);
    Step();
  }
  void Release(KeyCode key) {
    Runtime().GetInput().ReleaseKey(key);
    Step();
  }
  // How many of the twelve binding entries the profile holds.
  int StoredBindings() {
    // Each entry found adds 1. All seven actions are looked up for both devices, so a gamepad
    // movement entry would also be counted. The prefixes must match the profile's spelling letter
    // for letter, or nothing is found.
    int count = 0;
    for (ActionKey action : kAllActions) {
      count += Store().HasKey("KeyBoadrd_" + std::string(engine::EnumName(action)));
      count += Store().HasKey("GamePad_" + std::string(engine::EnumName(action)));
    }
    return count;
  }
  // Call this after the first load if refreshes are to be counted from a known state; the counter
  // starts at 0.
  TestWindow& OpenWindow() {
    auto& window = engine::GameObject::Create("KeyBindingWindow").AddComponent<TestWindow>();
    window.Register();
    return window;
  }
};

TEST_F(KeyBindingTest, AvailableKeysComeInTheWindowsOrder) {
  std::vector<int> gamePad;
  // Both ends are included, which makes 20 buttons.
  for (int code = 330; code <= 349; ++code) gamePad.push_back(code);
  EXPECT_THAT(Numbers(KeyBinding::AvailableGamePadButtons()), ElementsAreArray(gamePad));

  std::vector<int> keyboard;
  // Adds the codes from first to last, both included.
  auto range = [&](int first, int last) {
    for (int code = first; code <= last; ++code) keyboard.push_back(code);
  };
  auto list = [&](std::initializer_list<int> codes) { keyboard.insert(keyboard.end(), codes); };
  range(323, 329);                                 // Mouse0..Mouse6
  range(97, 122);                                  // A..Z
  range(48, 57);                                   // Alpha0..Alpha9
  list({44, 46, 63, 39, 91, 93, 92, 59, 45, 61});  // Comma .. Equals
  range(256, 265);                                 // Keypad0..Keypad9
  list({267, 272, 269, 268, 266, 270});            // KeypadDivide .. KeypadPlus
  list({306, 305, 310, 309, 304, 303});            // LeftControl .. RightShift
  list({9, 32});                                   // Tab, Space
  list({276, 273, 275, 274});                      // LeftArrow, UpArrow, RightArrow, DownArrow
  // Checks the expected list itself before it is compared: 7 + 26 + 10 + 10 + 10 + 6 + 6 + 2 + 4 =
  // 81.
  ASSERT_EQ(keyboard.size(), 81u);
  EXPECT_THAT(Numbers(KeyBinding::AvailableKeyBoardsButtons()), ElementsAreArray(keyboard));
}

TEST_F(KeyBindingTest, FirstLoadOfAnEmptyProfileGivesTheDefaultsInTableOrderAndWritesNothing) {
  // Before the first load the queries must already be callable: no selection and two empty maps.
  EXPECT_FALSE(KeyBinding::IsInitialized());
  EXPECT_EQ(KeyBinding::SelectedKeys(), nullptr);
  EXPECT_THAT(Describe(KeyBinding::KeyboardKeys()), IsEmpty());
  EXPECT_THAT(Describe(KeyBinding::GamePadKeys()), IsEmpty());

  TestWindow::LoadKeys();
  EXPECT_TRUE(KeyBinding::IsInitialized());
  EXPECT_EQ(Describe(KeyBinding::KeyboardKeys()), kDefaultKeyboard);
  EXPECT_EQ(Describe(KeyBinding::GamePadKeys()), kDefaultGamePad);
  EXPECT_EQ(KeyBinding::SelectedKeys(), &KeyBinding::GamePadKeys());  // the fixture settings' default type
  // Defaults live in the maps only; loading must not turn them into stored choices.
  EXPECT_EQ(StoredBindings(), 0);
}

TEST_F(KeyBindingTest, StoredValuesReplaceDefaultsWithoutChangingTheOrder) {
  // Interaction is stored first but stays last in the map, since the stored values are laid over
  // the table's order.
  Store().SetInt("KeyBoadrd_Interaction", 102);  // F
  Store().SetInt("KeyBoadrd_MoveToLeft", 0);     // a stored None is a value, not a gap
  // JoystickButton0 is 330, so 334 is JoystickButton4.
  Store().SetInt("GamePad_Jump", 334);
  Store().SetInt("GamePad_MoveToLeft", 336);  // no gamepad entry for movement, even when stored
  TestWindow::LoadKeys();
  EXPECT_EQ(Describe(KeyBinding::KeyboardKeys()),
            "MoveToLeft=None MoveToRight=D Shot=Mouse0 Jump=Space Reload=R NextGun=Tab Interaction=F");
  EXPECT_EQ(Describe(KeyBinding::GamePadKeys()),
            "Shot=JoystickButton5 Jump=JoystickButton4 Reload=JoystickButton2 NextGun=JoystickButton3 "
            "Interaction=JoystickButton1");
}

// Each case checks both maps in full, so a change to the wrong device or to an unrelated action
// shows up.
TEST_F(KeyBindingTest, RebindingFreesTheKeyFromTheActionThatHadItOnTheSameDeviceOnly) {
  struct Case {
    const char* what;
    InputType device;
    ActionKey action;
    KeyCode newKey;
    std::string keyboard;
    std::string gamePad;
  };
  // In the first case Jump takes E and Interaction, which had it, becomes None. In the second,
  // freeing the key must not unbind the action that is being bound. An action that is new to a
  // device is added at the end of its map.
  const Case cases[] = {
      {"a key another action has", InputType::KeyboardAndMouse, ActionKey::Jump, KeyCode::E,
       "MoveToLeft=A MoveToRight=D Shot=Mouse0 Jump=E Reload=R NextGun=Tab Interaction=None", kDefaultGamePad},
      {"the key it already has", InputType::KeyboardAndMouse, ActionKey::Jump, KeyCode::Space, kDefaultKeyboard,
       kDefaultGamePad},
      {"a free key", InputType::KeyboardAndMouse, ActionKey::Shot, KeyCode::Mouse1,
       "MoveToLeft=A MoveToRight=D Shot=Mouse1 Jump=Space Reload=R NextGun=Tab Interaction=E", kDefaultGamePad},
      {"None unbinds", InputType::KeyboardAndMouse, ActionKey::MoveToRight, KeyCode::None,
       "MoveToLeft=A MoveToRight=None Shot=Mouse0 Jump=Space Reload=R NextGun=Tab Interaction=E", kDefaultGamePad},
      {"a gamepad key", InputType::GamePad, ActionKey::Shot, KeyCode::JoystickButton0, kDefaultKeyboard,
       "Shot=JoystickButton0 Jump=None Reload=JoystickButton2 NextGun=JoystickButton3 Interaction=JoystickButton1"},
      {"an action the device had no entry for", InputType::GamePad, ActionKey::MoveToLeft, KeyCode::JoystickButton6,
       kDefaultKeyboard, std::string(kDefaultGamePad) + " MoveToLeft=JoystickButton6"},
      {"touch has no bindings", InputType::TouchScreen, ActionKey::Jump, KeyCode::E, kDefaultKeyboard, kDefaultGamePad},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rebinding stores nothing, so loading again brings back the defaults and each case starts
    // clean.
    TestWindow::LoadKeys();
    KeyBinding::SetInDictionary(c.device, c.action, c.newKey);
    EXPECT_EQ(Describe(KeyBinding::KeyboardKeys()), c.keyboard);
    EXPECT_EQ(Describe(KeyBinding::GamePadKeys()), c.gamePad);
    EXPECT_EQ(StoredBindings(), 0) << "rebinding lives in memory only";
  }
}

TEST_F(KeyBindingTest, ASavedUnbindingStaysUnboundAfterTheReload) {
  // Saving writes the device of the stored input type, so the keyboard must be chosen for its
  // edits to last.
  PlayerProfile::SetInputType(InputType::KeyboardAndMouse);
  TestWindow::LoadKeys();
  KeyBinding::SetInDictionary(InputType::KeyboardAndMouse, ActionKey::Jump, KeyCode::E);
  KeyBinding::SaveKeys();
  EXPECT_EQ(Store().GetInt("KeyBoadrd_Jump", -1), 101);
  // None is stored as 0 and read back as a value. Were the entry left out, the load would give
  // Interaction its default E again, and Jump and Interaction would share a key.
  EXPECT_EQ(Store().GetInt("KeyBoadrd_Interaction", -1), 0);
  EXPECT_EQ(Describe(KeyBinding::KeyboardKeys()),
            "MoveToLeft=A MoveToRight=D Shot=Mouse0 Jump=E Reload=R NextGun=Tab Interaction=None");
  // The whole keyboard map is written, not just the two entries that changed.
  EXPECT_EQ(StoredBindings(), 7);
}

TEST_F(KeyBindingTest, SavingStoresOnlyTheStoredInputTypesDeviceAndDropsOtherEdits) {
  struct Case {
    InputType stored;
    int storedBindings;
    std::string gamePadJump;
  };
  // With the gamepad stored, its five entries are saved. Touch has no map, so nothing is written
  // and both edits are lost.
  const Case cases[] = {{InputType::GamePad, 5, "JoystickButton4"}, {InputType::TouchScreen, 0, "JoystickButton0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.stored));
    // The first case stores gamepad entries; the second counts from 0 and needs a fresh run.
    Restart();
    PlayerProfile::SetInputType(c.stored);
    TestWindow::LoadKeys();
    // Neither case stores the keyboard, so this edit must be gone after the save, which loads the
    // maps again from the profile.
    KeyBinding::SetInDictionary(InputType::KeyboardAndMouse, ActionKey::Jump, KeyCode::F);
    KeyBinding::SetInDictionary(InputType::GamePad, ActionKey::Jump, KeyCode::JoystickButton4);
    KeyBinding::SaveKeys();
    EXPECT_EQ(StoredBindings(), c.storedBindings);
    // The fallback 330 is JoystickButton0, the default for Jump, so the touch case passes with no
    // entry stored.
    EXPECT_EQ(Store().GetInt("GamePad_Jump", 330), static_cast<int>(*engine::KeyCodeFromName(c.gamePadJump)));
    EXPECT_EQ(Describe(KeyBinding::KeyboardKeys()), kDefaultKeyboard);
    EXPECT_THAT(Describe(KeyBinding::GamePadKeys()), ::testing::HasSubstr("Jump=" + c.gamePadJump));
  }
}

TEST_F(KeyBindingTest, ResettingStoresTheDefaultsOfBothDevices) {
  PlayerProfile::SetInputType(InputType::KeyboardAndMouse);
  // 324 is Mouse1 and 340 is JoystickButton10, both different from the defaults, so the reset has
  // stored values to replace on each device.
  PlayerProfile::SetKeyBoard(ActionKey::Shot, 324);
  PlayerProfile::SetGamePad(ActionKey::Shot, 340);
  TestWindow::LoadKeys();
  KeyBinding::SetInDictionary(InputType::KeyboardAndMouse, ActionKey::Jump, KeyCode::E);
  // Unlike saving, resetting writes both devices whatever the input type is: 7 keyboard and 5
  // gamepad entries.
  KeyBinding::ResetKeys();
  EXPECT_EQ(Describe(KeyBinding::KeyboardKeys()), kDefaultKeyboard);
  EXPECT_EQ(Describe(KeyBinding::GamePadKeys()), kDefaultGamePad);
  EXPECT_EQ(StoredBindings(), 12);
  EXPECT_EQ(Store().GetInt("KeyBoadrd_Shot", -1), 323);
  EXPECT_EQ(Store().GetInt("GamePad_Shot", -1), 335);
  // Interaction lost E to Jump in memory just before; 101 is E again.
  EXPECT_EQ(Store().GetInt("KeyBoadrd_Interaction", -1), 101);
}

TEST_F(KeyBindingTest, TheSelectedMapFollowsTheInputTypeAndTouchKeepsThePreviousOne) {
  TestWindow::LoadKeys();
  // The addresses are kept, because the selection is compared by identity and not by content.
  const KeyMap* keyboard = &KeyBinding::KeyboardKeys();
  const KeyMap* gamePad = &KeyBinding::GamePadKeys();
  struct Switch {
    InputType type;
    const KeyMap* selected;
  };
  // Touch follows the keyboard once and the gamepad once, which shows that it keeps the previous
  // map and does not fall back to a fixed one.
  const Switch switches[] = {{InputType::KeyboardAndMouse, keyboard}, {InputType::TouchScreen, keyboard},
                             {InputType::KeyboardAndMouse, keyboard}, {InputType::GamePad, gamePad},
                             {InputType::TouchScreen, gamePad},       {InputType::KeyboardAndMouse, keyboard}};
  for (const Switch& s : switches) {
    PlayerProfile::SetInputType(s.type);
    EXPECT_EQ(KeyBinding::SelectedKeys(), s.selected) << "after switching to " << static_cast<int>(s.type);
  }

  // Reloading refills the same maps, so the selection stays valid.
  KeyBinding::ResetKeys();
  // Had the maps been replaced by new objects, the selection would point to a map that no longer
  // exists.
  EXPECT_EQ(KeyBinding::SelectedKeys(), keyboard);
  Press(KeyCode::Space);
  EXPECT_TRUE(KeyBinding::GetKey(ActionKey::Jump));
}

TEST_F(KeyBindingTest, StoredTouchAtTheFirstLoadSelectsNothingUntilADeviceWithKeysIsChosen) {
  // Stored before the first load, so there is no earlier selection for touch to keep.
  PlayerProfile::SetInputType(InputType::TouchScreen);
  TestWindow::LoadKeys();
  EXPECT_EQ(KeyBinding::SelectedKeys(), nullptr);
  // Both default jump keys are held, so a query that fell back to either map would report true.
  Runtime().GetInput().PressKey(KeyCode::Space);
  Press(KeyCode::JoystickButton0);
  EXPECT_FALSE(KeyBinding::GetKey(ActionKey::Jump));
  EXPECT_FALSE(KeyBinding::GetKeyDown(ActionKey::Jump));
  PlayerProfile::SetInputType(InputType::GamePad);
  EXPECT_EQ(KeyBinding::SelectedKeys(), &KeyBinding::GamePadKeys());
  // No frame has run since the switch. JoystickButton0 is still held, so the query must look up
  // the new map at the moment of the call.
  EXPECT_TRUE(KeyBinding::GetKey(ActionKey::Jump));
}

TEST_F(KeyBindingTest, KeyQueriesReadTheSelectedMapFrameByFrame) {
  EXPECT_FALSE(KeyBinding::GetKey(ActionKey::Jump)) << "before the first load nothing is selected";
  TestWindow::LoadKeys();  // gamepad
  // Space is the keyboard's jump key and stays down for the rest of the test without counting.
  Press(KeyCode::Space);
  EXPECT_FALSE(KeyBinding::GetKeyDown(ActionKey::Jump)) << "the keyboard's jump key does not count on the gamepad";
  Press(KeyCode::JoystickButton0);
  EXPECT_TRUE(KeyBinding::GetKeyDown(ActionKey::Jump));
  EXPECT_TRUE(KeyBinding::GetKey(ActionKey::Jump));
  EXPECT_FALSE(KeyBinding::GetKeyUp(ActionKey::Jump));
  // The key is still held, but the press itself is reported for one frame only.
  Step();
  EXPECT_FALSE(KeyBinding::GetKeyDown(ActionKey::Jump));
  EXPECT_TRUE(KeyBinding::GetKey(ActionKey::Jump));
  Release(KeyCode::JoystickButton0);
  EXPECT_TRUE(KeyBinding::GetKeyUp(ActionKey::Jump));
  EXPECT_FALSE(KeyBinding::GetKey(ActionKey::Jump));
  // The gamepad map has no MoveToLeft, so the lookup must cope with a missing entry.
  EXPECT_FALSE(KeyBinding::GetKey(ActionKey::MoveToLeft)) << "no gamepad entry reads as None";
}

TEST_F(KeyBindingTest, AnUnboundActionNeverReportsWhateverIsPressed) {
  PlayerProfile::SetInputType(InputType::KeyboardAndMouse);
  TestWindow::LoadKeys();
  KeyBinding::SetInDictionary(InputType::KeyboardAndMouse, ActionKey::Jump, KeyCode::None);
  // Pressing every code at once catches an unbound action that matches any key at all.
  for (KeyCode key : engine::AllKeyCodes()) Runtime().GetInput().PressKey(key);
  Step();
  EXPECT_FALSE(KeyBinding::GetKey(ActionKey::Jump));
  EXPECT_FALSE(KeyBinding::GetKeyDown(ActionKey::Jump));
  // MoveToLeft is still on A, which proves that the presses did arrive.
  EXPECT_TRUE(KeyBinding::GetKeyDown(ActionKey::MoveToLeft));
  for (KeyCode key : engine::AllKeyCodes()) Runtime().GetInput().ReleaseKey(key);
  Step();
  EXPECT_FALSE(KeyBinding::GetKeyUp(ActionKey::Jump));
  EXPECT_TRUE(KeyBinding::GetKeyUp(ActionKey::MoveToLeft));
}

TEST_F(KeyBindingTest, LaterLoadsDoNotSubscribeAgain) {
  // Compared relative to this count, so other subscribers to the event do not matter.
  const std::size_t before = PlayerProfile::OnSetInputType().Count();
  TestWindow::LoadKeys();
  EXPECT_EQ(PlayerProfile::OnSetInputType().Count(), before + 1);
  // Saving and resetting load the maps again. A new subscription each time would make the count
  // grow beyond one.
  KeyBinding::SaveKeys();
  KeyBinding::ResetKeys();
  TestWindow::LoadKeys();
  EXPECT_EQ(PlayerProfile::OnSetInputType().Count(), before + 1);
  EXPECT_TRUE(KeyBinding::IsInitialized());

  // A new run starts with a model of its own, not yet loaded or subscribed.
  Restart();
  EXPECT_EQ(PlayerProfile::OnSetInputType().Count(), before);
  EXPECT_FALSE(KeyBinding::IsInitialized());
}

// Rebinding, saving and resetting each refresh the window exactly once, although saving and
// resetting also load.
TEST_F(KeyBindingTest, TheWindowIsRefreshedAfterEveryChangeAndSkippedOnceDestroyed) {
  TestWindow::LoadKeys();
  TestWindow& window = OpenWindow();
  KeyBinding::SetInDictionary(InputType::GamePad, ActionKey::Jump, KeyCode::JoystickButton4);
  EXPECT_EQ(window.refreshes, 1);
  KeyBinding::SaveKeys();
  EXPECT_EQ(window.refreshes, 2);
  KeyBinding::ResetKeys();
  EXPECT_EQ(window.refreshes, 3);
  TestWindow::LoadKeys();
  EXPECT_EQ(window.refreshes, 3) << "loading alone leaves the refresh to its caller";

  // The object is gone after the next frame, hence the step. The window reference must not be used
  // from here on, so its counter is not read again.
  engine::Destroy(window.GetGameObject());
  Step();
  KeyBinding::SetInDictionary(InputType::GamePad, ActionKey::Jump, KeyCode::JoystickButton4);
  KeyBinding::SaveKeys();
  KeyBinding::ResetKeys();
  // The model goes on working without a window: the rebinding above was saved and then reset.
  EXPECT_EQ(Describe(KeyBinding::GamePadKeys()), kDefaultGamePad);
}

TEST_F(KeyBindingTest, NumbersThatAreNoKeysAreReportedAndNeverBound) {
  // Has to exist before the load, which is what reports the bad numbers.
  engine::LogCapture log;
  Store().SetInt("KeyBoadrd_Jump", 5000);
  // One number is too high and one negative, on different devices. Each falls back to the default
  // of its own action.
  Store().SetInt("GamePad_Reload", -1);
  TestWindow::LoadKeys();
  EXPECT_EQ(Describe(KeyBinding::KeyboardKeys()), kDefaultKeyboard);
  EXPECT_EQ(Describe(KeyBinding::GamePadKeys()), kDefaultGamePad);
  // ElementsAre also checks the order: the gamepad's entry is reported before the keyboard's, and
  // each message names the key used instead.
  EXPECT_THAT(log.Messages(engine::LogLevel::Error),
              ElementsAre("GamePad_Reload holds -1, which is no key code; using JoystickButton2",
                          "KeyBoadrd_Jump holds 5000, which is no key code; using Space"));
  EXPECT_EQ(Store().GetInt("KeyBoadrd_Jump", 0), 5000) << "the profile is left as it was";

  // Leaves just the rebinding's message for the last check.
  log.Clear();
  // 400 is no key code. The request is refused as a whole, so Shot stays on Mouse0 and does not
  // become None.
  KeyBinding::SetInDictionary(InputType::KeyboardAndMouse, ActionKey::Shot, static_cast<KeyCode>(400));
  EXPECT_EQ(Describe(KeyBinding::KeyboardKeys()), kDefaultKeyboard);
  EXPECT_THAT(log.Messages(engine::LogLevel::Error), ElementsAre("No key has the code 400; Shot keeps its binding"));
}

}  // namespace
