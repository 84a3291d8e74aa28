// The game's button: its press flags frame by frame through the real frame
// loop, its sounds by sound type, and its events for focus and pointers.
#include "menus/custom_button.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_test_support.h"
#include "platform/audio/audio_clip.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/instantiate.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "support/runtime_fixture.h"

namespace {

using game::CustomButton;
using game::SoundType;
using testing::ElementsAre;

// One frame's view of a button. The defaulted comparison lets a test check the three flags in a
// single expectation.
struct Flags {
  bool pressed, down, up;
  bool operator==(const Flags&) const = default;
};

// Reads a button during the frame updates, after the event system has routed
// the frame's pointers, as a character reads the touch controls.
class FlagReader : public engine::Behaviour {
 public:
  engine::Ref<CustomButton> button;
  std::vector<Flags> seen;

 protected:
  // Adds one entry per update, so the last entry after a Step holds the flags as they were inside
  // that frame.
  void OnUpdate() override { seen.push_back({button->Pressed(), button->ButtonDown(), button->ButtonUp()}); }
};

// A canvas with one button at its centre, an event system, and the mouse or a
// finger to press it with.
template <class Base>
class ButtonFixture : public Base {
 public:
  ButtonFixture() {
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    auto& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& object = engine::GameObject::Create("Button", &canvas.GetTransform());
    // The button reaches 150 units to each side of the centre, so the tests' offset of 700 is well
    // outside it.
    object.AddComponent<engine::RectTransform>().sizeDelta = {300, 120};
    button_ = &object.AddComponent<CustomButton>();
  }

  // The base is a template parameter, so its member is found only through this->.
  engine::Input& Input() { return this->runtime_->GetInput(); }
  // Screen pixels of a point `offset` canvas units from the canvas centre.
  static glm::vec2 Screen(glm::vec2 offset) {
    const glm::vec2 screen(engine::kLogicalScreenSize);
    // The canvas is taken as 1920 units wide, and the width's scale serves both axes. On a screen
    // 1280 pixels wide, 700 units would be 700 * 1280 / 1920, about 467 pixels.
    return screen * 0.5f + offset * (screen.x / 1920.0f);
  }
  void MouseTo(glm::vec2 offset) { Input().MoveMouse(Screen(offset)); }

  CustomButton* button_;
};

using CustomButtonTest = ButtonFixture<test::RuntimeTest>;

TEST_F(CustomButtonTest, PressFlagsFollowTheFramesOfAPress) {
  auto& reader = engine::GameObject::Create("Reader").AddComponent<FlagReader>();
  reader.button = button_;
  struct Row {
    const char* moment;
    // A plain function pointer, so the lambdas capture nothing and receive the fixture as their
    // argument.
    void (*act)(CustomButtonTest&);
    Flags duringFrame;
  };
  // The rows are one continuous story on one button: each starts from the state the row before
  // left, so their order matters.
  const Row rows[] = {
      {"finger goes down",
       [](CustomButtonTest& t) {
         t.Input().TouchDown(1, Screen({0, 0}));
       },
       {true, true, false}},
      {"held", [](CustomButtonTest&) {}, {true, false, false}},
      {"held, moved off the button",
       [](CustomButtonTest& t) {
         // Leaving the button does not end the press; the finger still holds it until it is
         // lifted.
         t.Input().TouchMove(1, Screen({700, 0}));
       },
       {true, false, false}},
      {"released off the button",
       [](CustomButtonTest& t) {
         t.Input().TouchUp(1, Screen({700, 0}));
       },
       {false, false, true}},
      {"after the release", [](CustomButtonTest&) {}, {false, false, false}},
      {"mouse pressed and released between two frames",
       [](CustomButtonTest& t) {
         // Both key changes arrive before the next frame, which must report down and up together
         // although the button is no longer pressed. A quick click would otherwise be lost to code
         // that polls the flags.
         t.MouseTo({0, 0});
         t.Input().PressKey(engine::KeyCode::Mouse0);
         t.Input().ReleaseKey(engine::KeyCode::Mouse0);
       },
       {false, true, true}},
      {"the frame after", [](CustomButtonTest&) {}, {false, false, false}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.moment);
    row.act(*this);
    Step();
    // The reader saw the flags during the frame, while the checks below ask the button after it.
    EXPECT_EQ(reader.seen.back(), row.duringFrame);
    // Gone once the frame's updates are over.
    EXPECT_FALSE(button_->ButtonDown());
    EXPECT_FALSE(button_->ButtonUp());
    // Pressed is a lasting state and not a one-frame signal, so it keeps its value between frames.
    EXPECT_EQ(button_->Pressed(), row.duringFrame.pressed);
  }
}

TEST_F(CustomButtonTest, EventsComeInTheirOrderAndAPressGivesTheFocusAfterTheFlags) {
  std::vector<std::string> journal;
  button_->OnPointerEnterAction.Subscribe([&] { journal.push_back("enter"); });
  button_->OnHighlightAction.Subscribe([&] { journal.push_back("highlight"); });
  button_->OnSelectAction.Subscribe([&](engine::GameObject* object) {
    // The suffix records whether the down flag was already set when the selection event came,
    // which the order of the journal alone would not show.
    journal.push_back("select " + object->Name() + (button_->ButtonDown() ? " while down" : ""));
  });
  button_->OnDown.Subscribe([&] { journal.push_back("down"); });
  button_->OnUp.Subscribe([&] { journal.push_back("up"); });
  // The longer text would appear if the click were raised before the press had been cleared.
  button_->onClick.Subscribe([&] { journal.push_back(button_->Pressed() ? "click while pressed" : "click"); });

  MouseTo({0, 0});
  Step();
  Input().PressKey(engine::KeyCode::Mouse0);
  Step();
  Input().ReleaseKey(engine::KeyCode::Mouse0);
  Step();
  // "highlight" is expected twice: once for the pointer entering, once for the focus that the
  // press gives.
  EXPECT_THAT(journal,
              ElementsAre("enter", "highlight", "down", "select Button while down", "highlight", "up", "click"));

  // A second press on the focused button selects nothing again.
  journal.clear();
  // The pointer has not left and the focus has not moved, so only the press itself is left to
  // report.
  Input().PressKey(engine::KeyCode::Mouse0);
  Step();
  EXPECT_THAT(journal, ElementsAre("down"));
}

TEST_F(CustomButtonTest, StandardSoundsWithoutGlobalPresetsAskTheSoundControllerForNothing) {
  engine::LogCapture log;
  bool clicked = false;
  button_->onClick.Subscribe([&] { clicked = true; });
  // Focus and click are the two moments at which the button may play a sound, so both are
  // triggered.
  engine::EventSystem::Current()->SetSelectedGameObject(&button_->GetGameObject());
  button_->onClick.Invoke();
  EXPECT_TRUE(clicked);
  // There is no sound controller either: asking it would have logged.
  EXPECT_THAT(log.Messages(engine::LogLevel::Error), ElementsAre());
}

// Over the shipped content, whose sound settings hold the two global presets.
class CustomButtonSoundTest : public ButtonFixture<test::GameContentTest> {
 protected:
  CustomButtonSoundTest() {
    engine::Instantiate(*runtime_->GetResources().LoadTemplate("templates/sound_controller.json"));
    // A clip that differs from the standard ones, so the play counts tell which preset was used.
    own_.Clip = runtime_->GetResources().LoadPath<engine::AudioClip>("sounds/next_weapon.wav");
  }
  int Plays(const std::string& clip) const {
    const auto& counts = runtime_->GetAudio().PlayCounts();
    auto it = counts.find(clip);
    // A clip that has not been played has no entry and counts as zero.
    return it == counts.end() ? 0 : it->second;
  }

  game::AudioClipPreset own_;
};

TEST_F(CustomButtonSoundTest, TheSoundTypeChoosesTheSounds) {
  struct Row {
    SoundType type;
    const char* highlightClip;
    const char* clickClip;
  };
  for (const Row& row :
       {Row{SoundType::Standart, "button_highlight", "button_click"},
        Row{SoundType::Custom, "next_weapon", "next_weapon"}, Row{SoundType::None, nullptr, nullptr}}) {
    SCOPED_TRACE(static_cast<int>(row.type));
    button_->SoundType = row.type;
    // The button's own sounds are set for every type, so the Standart and None rows also show that
    // they are ignored there.
    button_->OnHighlightSound = own_;
    button_->OnClickSound = own_;
    EXPECT_EQ(button_->SoundIsCustom(), row.type == SoundType::Custom);
    // Held by value: a reference to live counts would change along with the later plays, and the
    // differences would come out empty.
    const auto before = runtime_->GetAudio().PlayCounts();
    int highlights = 0;
    const auto token = button_->OnHighlightAction.Subscribe([&] { ++highlights; });

    // Focused by code, exactly as navigation focuses it.
    engine::EventSystem::Current()->SetSelectedGameObject(&button_->GetGameObject());
    const auto afterFocus = runtime_->GetAudio().PlayCounts();
    button_->onClick.Invoke();
    const auto afterClick = runtime_->GetAudio().PlayCounts();
    // Dropping the focus makes the next row's selection a real change again; a button that already
    // has the focus is not highlighted anew.
    engine::EventSystem::Current()->SetSelectedGameObject(nullptr);
    // The handler refers to a counter local to this pass, so it must not outlive it.
    button_->OnHighlightAction.Unsubscribe(token);

    EXPECT_EQ(highlights, 1);
    // Lists a clip once for each play added between two snapshots. From {a: 1} to {a: 1, b: 2} it
    // gives b, b, so a sound played twice or a wrong clip also fails the comparison.
    auto added = [](const std::map<std::string, int>& from, const std::map<std::string, int>& to) {
      std::vector<std::string> clips;
      for (const auto& [clip, count] : to) {
        auto it = from.find(clip);
        for (int i = it == from.end() ? 0 : it->second; i < count; ++i) clips.push_back(clip);
      }
      return clips;
    };
    EXPECT_EQ(added(before, afterFocus),
              row.highlightClip ? std::vector<std::string>{row.highlightClip} : std::vector<std::string>{});
    EXPECT_EQ(added(afterFocus, afterClick),
              row.clickClip ? std::vector<std::string>{row.clickClip} : std::vector<std::string>{});
  }
}

TEST_F(CustomButtonSoundTest, AMouseHighlightsOnEntryAndOnFocusAndClicksOnceWhenReleasedOverTheButton) {
  MouseTo({0, 0});
  Step();
  EXPECT_EQ(Plays("button_highlight"), 1);
  Input().PressKey(engine::KeyCode::Mouse0);
  Step();
  EXPECT_EQ(Plays("button_highlight"), 2);  // the press gave it the focus
  Input().ReleaseKey(engine::KeyCode::Mouse0);
  Step();
  EXPECT_EQ(Plays("button_click"), 1);

  // Pressed again (it keeps the focus), released outside: no click.
  Input().PressKey(engine::KeyCode::Mouse0);
  // The press gets a frame of its own, so the button holds it before the pointer moves away.
  Step();
  MouseTo({700, 0});
  Input().ReleaseKey(engine::KeyCode::Mouse0);
  Step();
  // Still two: the pointer had stayed over the button and the focus was already there, so the
  // second press highlights nothing.
  EXPECT_EQ(Plays("button_highlight"), 2);
  EXPECT_EQ(Plays("button_click"), 1);
  // A release outside gives no click but must still end the press.
  EXPECT_FALSE(button_->Pressed());
}

}  // namespace
