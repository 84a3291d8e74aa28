// The shipped main menu scene, driven frame by frame: window switches, the
// level row, the settings window and the key binding window.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/sound_controller.h"
#include "control/key_binding.h"
#include "core/player_profile.h"
#include "flow/scene_controller.h"
#include "menus/custom_button.h"
#include "menus/key_binding_ui.h"
#include "menus/level_ui.h"
#include "menus/levels_window.h"
#include "menus/main_menu_ui.h"
#include "menus/main_menu_window.h"
#include "menus/settings_window.h"
#include "platform/input/input.h"
#include "platform/objects/game_object.h"
#include "platform/render/screen.h"
#include "platform/time/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/runtime_fixture.h"

namespace {

using engine::KeyCode;
using game::ActionKey;
using game::InputType;
using game::PlayerProfile;

// Runs the real menu scene in an engine runtime whose clock moves 1/60 s per frame, so waits are
// counted in frames and slides end at known points. Each test opens the menu, drives it through
// window calls or simulated keys and mouse, then reads the windows, the focus, the profile and the
// level being started. Profile values meant to shape the opening are set before Open(), because
// the level row and the sliders take their state from it. A window must have settled before the
// next switch is asked for, or the request is lost. KeyBindingWindowTest builds on the same
// fixture for the rows that capture keys.
class MainMenuTest : public ::testing::Test {
 protected:
  MainMenuTest() {
    engine::RuntimeOptions options = test::ShippedContentOptions();
    // The backend gets a pointer to frameSeconds_, so that member must outlive the runtime.
    options.backend = std::make_unique<test::SteppedBackend>(&frameSeconds_);
    runtime_ = std::make_unique<engine::Runtime>(std::move(options));
    // The start menu leaves the sound controller and the loading overlay behind.
    EXPECT_TRUE(runtime_->Start(0));
  }

  // The main menu as the start menu opens it; the profile set before counts.
  game::MainMenuUI& Open() {
    // No frame has run when this returns, so callers can still see the state before the opening
    // slide begins.
    EXPECT_TRUE(runtime_->GetScenes().LoadSceneNow(1));
    game::MainMenuUI* menu = game::MainMenuUI::Instance();
    EXPECT_NE(menu, nullptr);
    return *menu;
  }
  // Opened and settled on level select.
  game::MainMenuUI& OpenSettled() {
    game::MainMenuUI& menu = Open();
    // 40 frames are about 0.67 s, enough for the half-second opening slide with some room to
    // spare.
    Step(40);
    return menu;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime_->RunFrame();
  }
  // Takes two frames, one with the key down and one with it up, so a following Tap of the same key
  // counts as a new press.
  void Tap(KeyCode key) {
    Input().PressKey(key);
    Step();
    Input().ReleaseKey(key);
    Step();
  }
  // Switches to `window` and waits until it has arrived.
  void Show(game::BaseWindow& window) {
    // The request is dropped while another switch runs, so call this only on a settled menu.
    window.SelectWindow();
    Step(40);
  }
  engine::Input& Input() { return runtime_->GetInput(); }
  // Gives an empty string when nothing has the focus. Level tiles share one name, so tests that
  // care which tile it is compare the objects instead.
  static std::string Focused() {
    const engine::GameObject* focused = engine::EventSystem::Current()->CurrentSelectedGameObject();
    return focused ? focused->Name() : "";
  }
  // The control's centre on the screen, for the mouse and fingers.
  static glm::vec2 ScreenPoint(const engine::Component& control) {
    // The canvas sits on the topmost parent, and its scale factor turns canvas units into screen
    // pixels. The control needs a RectTransform and its root a Canvas, as neither is checked for
    // null.
    const engine::GameObject* root = &control.GetGameObject();
    while (root->Parent()) root = root->Parent();
    const float scale = root->GetComponent<engine::Canvas>()->ScaleFactor(glm::vec2(engine::kLogicalScreenSize));
    return control.GetGameObject().GetComponent<engine::RectTransform>()->CanvasRect().Center() * scale;
  }
  // The pointer gets a frame of its own over the control before the button goes down, and press
  // and release fall in separate frames.
  void Click(const engine::Component& control) {
    Input().MoveMouse(ScreenPoint(control));
    Step();
    Input().PressKey(KeyCode::Mouse0);
    Step();
    Input().ReleaseKey(KeyCode::Mouse0);
    Step();
  }
  static game::LevelUI& Tile(game::MainMenuUI& menu, std::size_t index) {
    return *menu.SelectLevelWindow()->Levels().at(index)->GetComponent<game::LevelUI>();
  }
  // Runs from 0 at the first tile to 1 at the last, so with five tiles each one is a step of 0.25.
  static float Scroll(game::MainMenuUI& menu) { return menu.SelectLevelWindow()->LevelsScroll->Value(); }

  // Declared before runtime_ so that it is destroyed after it; the backend holds its address.
  float frameSeconds_ = 1.0f / 60.0f;
  std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(MainMenuTest, OpensOnLevelSelectAndTheWindowBecomesCurrentOnlyOnArrival) {
  game::MainMenuUI& menu = Open();
  // Loading alone starts no slide: the main buttons are still current and the blocker is off until
  // the first frame.
  EXPECT_EQ(menu.CurrentWindow(), menu.MainButtonsWindow());
  EXPECT_FALSE(menu.SettingsWindow()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(menu.Blocker()->ActiveSelf());

  // From 1500 units up at 3000 a second: half a second of real time.
  Step(29);
  // 29 frames cover at most 29 * 50 = 1450 of the 1500 units, so the window is still on its way.
  // Checking at 29 and 31 frames keeps rounding at frame 30 out of the result.
  EXPECT_EQ(menu.CurrentWindow(), menu.MainButtonsWindow());
  EXPECT_TRUE(menu.Blocker()->ActiveSelf());
  Step(2);
  EXPECT_EQ(menu.CurrentWindow(), menu.SelectLevelWindow());
  EXPECT_FALSE(menu.Blocker()->ActiveSelf());
  EXPECT_FALSE(menu.MainButtonsWindow()->GetGameObject().ActiveSelf());
  // The outgoing window ends 1500 units up and inactive, which is where its next slide in begins.
  EXPECT_FLOAT_EQ(menu.MainButtonsWindow()->CurrentRect()->anchoredPosition.y, 1500.0f);
  EXPECT_FLOAT_EQ(menu.SelectLevelWindow()->CurrentRect()->anchoredPosition.y, 0.0f);
}

TEST_F(MainMenuTest, AWindowAlreadyInPlaceArrivesInTheSameFrameWhileTheOtherStillSlides) {
  game::MainMenuUI& menu = OpenSettled();
  game::SettingsWindow& settings = *menu.SettingsWindow();
  // Putting the window at its target by hand leaves it no distance to travel, so SelectWindow
  // itself completes the arrival before any frame runs.
  settings.CurrentRect()->anchoredPosition.y = 0.0f;
  settings.SelectWindow();
  EXPECT_EQ(menu.CurrentWindow(), &settings);
  EXPECT_FALSE(menu.Blocker()->ActiveSelf());
  Step();
  EXPECT_TRUE(menu.SelectLevelWindow()->GetGameObject().ActiveSelf()) << "the outgoing window is still sliding";
  // Arrival of the new window and departure of the old one are separate: the old one is switched
  // off only when its own slide ends.
  Step(40);
  EXPECT_FALSE(menu.SelectLevelWindow()->GetGameObject().ActiveSelf());
}

TEST_F(MainMenuTest, ASwitchAskedForDuringAnotherOrToTheWindowOnShowIsDropped) {
  game::MainMenuUI& menu = OpenSettled();
  // Level select is already current, so nothing starts and the blocker stays off.
  menu.SelectLevelWindow()->SelectWindow();
  EXPECT_FALSE(menu.Blocker()->ActiveSelf());
  menu.SettingsWindow()->SelectWindow();
  Step(5);
  // Five frames into the slide to settings this request is refused, not queued: after 40 more
  // frames settings is current and the main buttons never came up.
  menu.MainButtonsWindow()->SelectWindow();
  Step(40);
  EXPECT_EQ(menu.CurrentWindow(), menu.SettingsWindow());
  EXPECT_TRUE(menu.SettingsWindow()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(menu.MainButtonsWindow()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(menu.SelectLevelWindow()->GetGameObject().ActiveSelf());
}

TEST_F(MainMenuTest, TheSlideRunsInRealTimeWhileTheGameIsPaused) {
  game::MainMenuUI& menu = OpenSettled();
  // With scaled time at zero, a slide that used it would never move and the switch would not
  // finish.
  engine::Time::SetTimeScale(0.0f);
  Show(*menu.SettingsWindow());
  // The scale is set by a static call, not through this fixture's runtime, so the test puts it
  // back itself.
  engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(menu.CurrentWindow(), menu.SettingsWindow());
}

TEST_F(MainMenuTest, EscapeLeavesForTheFirstSceneFromEveryWindowAndDuringASwitch) {
  for (int window = 0; window < 3; ++window) {
    // Escape leaves the menu scene, so each pass loads it again and takes a new reference. Pass 0
    // presses Escape on level select, pass 1 on settings and pass 2 five frames into a slide.
    game::MainMenuUI& menu = OpenSettled();
    if (window == 1) Show(*menu.SettingsWindow());
    if (window == 2) {
      menu.SettingsWindow()->SelectWindow();
      Step(5);
      ASSERT_TRUE(menu.Blocker()->ActiveSelf());
    }
    Tap(KeyCode::Escape);
    Step(2);
    // Asserted, because the next line indexes the first loaded scene.
    ASSERT_EQ(runtime_->GetScenes().LoadedScenes().size(), 1u);
    EXPECT_EQ(runtime_->GetScenes().LoadedScenes()[0]->Name(), "StartMenu") << "window " << window;
  }
}

TEST_F(MainMenuTest, AFreshProfileShowsTheSecondLevelLockedAndOpensOnTheFirst) {
  game::MainMenuUI& menu = OpenSettled();
  game::LevelsWindow& levels = *menu.SelectLevelWindow();
  ASSERT_EQ(levels.Levels().size(), 5u);
  EXPECT_FALSE(levels.LevelRef->GetGameObject().ActiveSelf());
  EXPECT_EQ(levels.LastUnlockedLevel()->LevelSceneName(), "level1");
  EXPECT_EQ(levels.LastUnlockedLevelGO(), &Tile(menu, 0));
  EXPECT_EQ(Tile(menu, 0).LevelName->text, "Level 1");
  EXPECT_NE(Tile(menu, 0).LevelBackGround->sprite, nullptr);
  EXPECT_FALSE(Tile(menu, 0).LockedLevelGO->ActiveSelf());
  EXPECT_TRUE(Tile(menu, 1).LockedLevelGO->ActiveSelf());
  // Not being interactable is what keeps the tile out of arrow navigation and deaf to clicks, as
  // tried below.
  EXPECT_FALSE(Tile(menu, 1).LevelButton()->interactable);
  EXPECT_EQ(Focused(), "LevelTile");
  EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedGameObject(), &Tile(menu, 0).GetGameObject());
  EXPECT_FLOAT_EQ(Scroll(menu), 0.0f);

  // The locked tile can neither be reached by the arrows nor clicked.
  Tap(KeyCode::RightArrow);
  EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedGameObject(), &Tile(menu, 0).GetGameObject());
  Click(Tile(menu, 1));
  Step(3);
  // A null current level shows that the click started nothing.
  EXPECT_EQ(game::SceneController::CurrentLevel(), nullptr);
  EXPECT_FLOAT_EQ(Scroll(menu), 0.0f);
}

TEST_F(MainMenuTest, WithTheFirstLevelDoneTheRowJumpsToTheSecondAndKeysScrollAtScrollSpeed) {
  // Set before Open(), since the row picks its starting tile while the menu opens.
  PlayerProfile::SetLevelIsCompleted("level1");
  game::MainMenuUI& menu = Open();
  Step(2);
  // The second of five tiles: a quarter of the way along the row.
  EXPECT_FLOAT_EQ(Scroll(menu), 0.25f) << "the row jumps on opening, it does not animate";
  Step(40);
  EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedGameObject(), &Tile(menu, 1).GetGameObject());
  EXPECT_EQ(menu.SelectLevelWindow()->LastUnlockedLevel()->LevelSceneName(), "level2");

  // The whole row takes one second at the default speed, a quarter of it a quarter second.
  Input().PressKey(KeyCode::LeftArrow);
  // The focus moves in the frame of the press, and scrolling starts with it, so this frame counts
  // as the first of the eight measured below.
  Step();
  Input().ReleaseKey(KeyCode::LeftArrow);
  EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedGameObject(), &Tile(menu, 0).GetGameObject());
  Step(7);
  // After 1 + 7 frames the row has moved 8/60, from 0.25 to about 0.117. The tolerance of 0.02
  // allows for one frame more or less, at 1/60 = 0.0167 each.
  EXPECT_NEAR(Scroll(menu), 0.25f - 8.0f / 60.0f, 0.02f);
  Step(8);
  // A quarter of the row needs 15 frames; after 16 the value has stopped at exactly 0 instead of
  // running past it.
  EXPECT_FLOAT_EQ(Scroll(menu), 0.0f);

  // A click focuses its tile without scrolling the row.
  Click(Tile(menu, 1));
  EXPECT_FLOAT_EQ(Scroll(menu), 0.0f);
  // The click also starts the level, and the addresses are compared to show that it is the same
  // level object, not merely one with the same name.
  EXPECT_EQ(game::SceneController::CurrentLevel(), &*menu.SelectLevelWindow()->LastUnlockedLevel());
}

TEST_F(MainMenuTest, ReturnOnTheFocusedTileStartsItsLevel) {
  OpenSettled();
  Tap(KeyCode::Return);
  ASSERT_NE(game::SceneController::CurrentLevel(), nullptr);
  EXPECT_EQ(game::SceneController::CurrentLevel()->LevelSceneName(), "level1");
}

TEST_F(MainMenuTest, ContinueStartsTheFurthestUnlockedLevel) {
  // Continue uses the same unlocked level as the row: with level1 done, that is level2.
  PlayerProfile::SetLevelIsCompleted("level1");
  game::MainMenuUI& menu = OpenSettled();
  Show(*menu.MainButtonsWindow());
  EXPECT_EQ(Focused(), "Continue");
  Tap(KeyCode::Return);
  ASSERT_NE(game::SceneController::CurrentLevel(), nullptr);
  EXPECT_EQ(game::SceneController::CurrentLevel()->LevelSceneName(), "level2");
}

TEST_F(MainMenuTest, SlidersStartFromTheProfileAndStoreAndApplyEveryMove) {
  PlayerProfile::SetMusicVolume(0.25f);
  game::MainMenuUI& menu = OpenSettled();
  game::SettingsWindow& settings = *menu.SettingsWindow();
  // The sliders already hold the profile's values while the settings window has yet to be shown.
  // Sound has no stored value and falls back to 1.
  EXPECT_FLOAT_EQ(settings.MusicSlider->Value(), 0.25f);
  EXPECT_FLOAT_EQ(settings.SoundSlider->Value(), 1.0f);
  EXPECT_FALSE(runtime_->GetStore().HasKey("SoundVolume")) << "restoring the sliders writes nothing";

  Show(settings);
  EXPECT_EQ(Focused(), "SoundSlider");
  Tap(KeyCode::LeftArrow);
  // One arrow press moves the slider by a tenth, 1.0 to 0.9, and the new value reaches both the
  // profile and the sound controller.
  EXPECT_FLOAT_EQ(PlayerProfile::SoundVolume(), 0.9f);
  EXPECT_FLOAT_EQ(game::SoundController::Instance()->SoundVolume(), 0.9f);
  // No frame runs between this call and the checks, so storing and applying must happen inside
  // SetValue. A volume of 0 mutes the music.
  settings.MusicSlider->SetValue(0.0f);
  EXPECT_FLOAT_EQ(PlayerProfile::MusicVolume(), 0.0f);
  EXPECT_TRUE(game::SoundController::Instance()->MuteMusic()) << "applied in the same frame";
}

TEST_F(MainMenuTest, TheKeyBindingButtonFollowsTheInputType) {
  game::MainMenuUI& menu = OpenSettled();
  Show(*menu.SettingsWindow());
  engine::GameObject& button = menu.SettingsWindow()->KeyBindingButton->GetGameObject();
  EXPECT_TRUE(button.ActiveSelf());
  PlayerProfile::SetInputType(InputType::TouchScreen);
  // Checked without a frame in between: the button reacts inside SetInputType, through the event,
  // and not by polling.
  EXPECT_FALSE(button.ActiveSelf());
  PlayerProfile::SetInputType(InputType::KeyboardAndMouse);
  EXPECT_TRUE(button.ActiveSelf());
}

TEST_F(MainMenuTest, LeavingTheMenuLeavesNoWindowFollowingTheInputType) {
  // Counted with only the start menu loaded, so whatever the main menu adds and fails to remove
  // shows up in the difference.
  const std::size_t before = PlayerProfile::OnSetInputType().Count();
  Open();
  Step();
  ASSERT_TRUE(runtime_->GetScenes().LoadSceneNow(0));
  // The key binding model follows the input type for the whole run; no window does.
  EXPECT_EQ(PlayerProfile::OnSetInputType().Count(), before + 1);
  // Nothing is checked after this call: it fires the event with the menu gone, when a handler left
  // by a destroyed window would be run.
  PlayerProfile::SetInputType(InputType::GamePad);
}

class KeyBindingWindowTest : public MainMenuTest {
 protected:
  // Goes straight from level select to the key window, without passing through settings. Tests for
  // another device set the input type before calling this.
  game::KeyBinding& OpenKeys() {
    game::MainMenuUI& menu = OpenSettled();
    Show(*menu.KeyBindingWindow());
    return *menu.KeyBindingWindow();
  }
  // Looks a row up by device and action, because both devices have a row for actions such as Shot.
  // It returns a reference, so a missing row throws and fails the test.
  static game::KeyBindingUI& Row(game::KeyBinding& window, InputType device, ActionKey action) {
    for (const engine::Ref<game::KeyBindingUI>& row : window.KeyBindingButtons)
      if (row->InputType() == device && row->ActionKey() == action) return *row;
    throw std::runtime_error("no such row");
  }
  static std::string Label(game::KeyBinding& window, ActionKey action) {
    return Row(window, InputType::KeyboardAndMouse, action).ValueText->text;
  }
  // Submits the row and waits out the two frames in which keys do not count.
  void StartWaiting(game::KeyBindingUI& row) {
    // Focusing the row directly spares the test from walking there with arrows, and Return then
    // submits it.
    engine::EventSystem::Current()->SetSelectedGameObject(&row.GetGameObject());
    Tap(KeyCode::Return);
    Step(2);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(row.IsWaiting());
  }
};

TEST_F(KeyBindingWindowTest, KeyboardModeShowsTheSevenKeyboardRowsFocusedOnTheFirst) {
  game::KeyBinding& window = OpenKeys();
  ASSERT_EQ(window.KeyBindingButtons.size(), 12u);
  std::vector<std::string> shown;
  for (const engine::Ref<game::KeyBindingUI>& row : window.KeyBindingButtons) {
    // ActiveInHierarchy is needed because rows are hidden through the parent object of their
    // device, which leaves a row's own flag alone.
    EXPECT_EQ(row->GetGameObject().ActiveInHierarchy(), row->InputType() == InputType::KeyboardAndMouse);
    if (row->GetGameObject().ActiveInHierarchy()) shown.push_back(row->KeyText->text + "=" + row->ValueText->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"MoveToLeft=A", "MoveToRight=D", "Shot=Mouse0", "Jump=Space", "Reload=R",
                                             "NextGun=Tab", "Interaction=E"}));
  EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedGameObject(),
            &Row(window, InputType::KeyboardAndMouse, ActionKey::MoveToLeft).GetGameObject());
  // Pad rows carry their labels even while the keyboard rows are the ones on show.
  EXPECT_EQ(Row(window, InputType::GamePad, ActionKey::Shot).ValueText->text, "JoystickButton5");
}

TEST_F(KeyBindingWindowTest, ARowTakesTheNextKeyAndTheActionThatHadItIsUnbound) {
  game::KeyBinding& window = OpenKeys();
  game::KeyBindingUI& jump = Row(window, InputType::KeyboardAndMouse, ActionKey::Jump);
  StartWaiting(jump);
  EXPECT_EQ(jump.ValueText->text, "");
  EXPECT_TRUE(jump.Blocker->ActiveSelf());
  EXPECT_EQ(Focused(), "") << "the key to bind must not move the menu";
  Tap(KeyCode::E);
  EXPECT_FALSE(jump.IsWaiting());
  EXPECT_FALSE(jump.Blocker->ActiveSelf());
  EXPECT_EQ(Label(window, ActionKey::Jump), "E");
  // E belonged to Interaction. A key serves one action per device, so taking it leaves the former
  // owner with None.
  EXPECT_EQ(Label(window, ActionKey::Interaction), "None");
  // The focus was cleared for the wait and must come back to the row, or keys and pad would have
  // nothing to move from.
  EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedGameObject(), &jump.GetGameObject());
  EXPECT_FALSE(runtime_->GetStore().HasKey("KeyBoadrd_Jump")) << "only apply stores";
}

TEST_F(KeyBindingWindowTest, TheMouseClickThatChoseTheRowIsNotTheNewKey) {
  game::KeyBinding& window = OpenKeys();
  game::KeyBindingUI& reload = Row(window, InputType::KeyboardAndMouse, ActionKey::Reload);
  // Mouse0 is itself a bindable key, so without the short delay this very click would be captured
  // as the new binding for Reload.
  Click(reload);
  Step(5);
  EXPECT_TRUE(reload.IsWaiting());
  Tap(KeyCode::G);
  EXPECT_EQ(Label(window, ActionKey::Reload), "G");
}

TEST_F(KeyBindingWindowTest, OfTwoKeysInOneFrameTheFirstListedWinsAndAnUnlistedKeyKeepsTheBinding) {
  game::KeyBinding& window = OpenKeys();
  // Despite its name, the variable holds the NextGun row.
  game::KeyBindingUI& shot = Row(window, InputType::KeyboardAndMouse, ActionKey::NextGun);
  StartWaiting(shot);
  Input().PressKey(KeyCode::A);
  Input().PressKey(KeyCode::Mouse0);
  Step();
  Input().ReleaseKey(KeyCode::A);
  Input().ReleaseKey(KeyCode::Mouse0);
  Step();
  // A was pressed first, yet Mouse0 is taken: the order of the list of accepted keys decides, not
  // the order of pressing. Only the winner changes hands, so Shot loses Mouse0 while MoveToLeft
  // keeps A.
  EXPECT_EQ(Label(window, ActionKey::NextGun), "Mouse0");
  EXPECT_EQ(Label(window, ActionKey::Shot), "None");
  EXPECT_EQ(Label(window, ActionKey::MoveToLeft), "A");

  StartWaiting(shot);
  Tap(KeyCode::Backspace);
  // An unlisted key still ends the wait, and the label returns from empty to the previous binding.
  EXPECT_FALSE(shot.IsWaiting());
  EXPECT_EQ(Label(window, ActionKey::NextGun), "Mouse0");
}

TEST_F(KeyBindingWindowTest, ApplyStoresTheBindingsAndToDefaultRestoresBothDevices) {
  game::KeyBinding& window = OpenKeys();
  StartWaiting(Row(window, InputType::KeyboardAndMouse, ActionKey::Jump));
  Tap(KeyCode::W);
  window.ApplyButton->onClick.Invoke();
  // The fallback of 0 matches no expected key, so a value that was never stored fails the check.
  EXPECT_EQ(runtime_->GetStore().GetInt("KeyBoadrd_Jump", 0), static_cast<int>(KeyCode::W));
  EXPECT_EQ(Label(window, ActionKey::Jump), "W");

  // Gives the pad a changed binding too, so that the reset has something to undo on the device
  // that is not on show.
  PlayerProfile::SetGamePad(ActionKey::Shot, static_cast<int>(KeyCode::JoystickButton9));
  window.ToDefaultButton->onClick.Invoke();
  // To-default writes to the store at once; no press of apply is needed.
  EXPECT_EQ(runtime_->GetStore().GetInt("KeyBoadrd_Jump", 0), static_cast<int>(KeyCode::Space));
  EXPECT_EQ(runtime_->GetStore().GetInt("GamePad_Shot", 0), static_cast<int>(KeyCode::JoystickButton5));
  EXPECT_EQ(Label(window, ActionKey::Jump), "Space");
}

TEST_F(KeyBindingWindowTest, OnATouchScreenNoRowIsShownOrFocused) {
  PlayerProfile::SetInputType(InputType::TouchScreen);
  game::KeyBinding& window = OpenKeys();
  EXPECT_FALSE(window.ObjectForKeyBoardKeys->ActiveSelf());
  EXPECT_FALSE(window.ObjectForGamePadKeys->ActiveSelf());
  // The focus may be elsewhere or nowhere; only a row is ruled out.
  EXPECT_NE(Focused(), "Row");
}

TEST_F(KeyBindingWindowTest, GamePadModeShowsThePadRows) {
  PlayerProfile::SetInputType(InputType::GamePad);
  game::KeyBinding& window = OpenKeys();
  EXPECT_TRUE(window.ObjectForGamePadKeys->ActiveSelf());
  EXPECT_FALSE(window.ObjectForKeyBoardKeys->ActiveSelf());
  // With a pad the focus starts on Shot, where the keyboard starts on MoveToLeft.
  EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedGameObject(),
            &Row(window, InputType::GamePad, ActionKey::Shot).GetGameObject());
}

}  // namespace
