/*
 * Drives an event system with hand-built input frames and checks pointer routing, selection,
 * direction moves, slider values and layout. The fixture owns one canvas and one event system; the
 * tests hang elements under the canvas, pass frames to Process, then read the selection or the
 * journal. The logging buttons share that journal, so its order is the order in which events
 * arrived across controls. State carries over from frame to frame: a click takes a press in one
 * frame and a release on the same button in a later one.
 */
#include "platform/ui/event_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "support/runtime_fixture.h"

using ::testing::ElementsAre;

namespace {

// A button that writes what reaches it.
class LoggingButton : public engine::Button {
 public:
  // Must be set before the first pointer event, because Write dereferences it; MakeButton points
  // it at the fixture's vector.
  std::vector<std::string>* journal = nullptr;
  void OnPointerEnter(const engine::PointerEvent& e) override {
    // Written before the base call, here and in the other handlers, so the entry stands ahead of
    // whatever the base handler sets off, such as onClick listeners.
    Write("enter", e);
    engine::Button::OnPointerEnter(e);
  }
  void OnPointerExit(const engine::PointerEvent& e) override {
    Write("exit", e);
    engine::Button::OnPointerExit(e);
  }
  void OnPointerDown(const engine::PointerEvent& e) override {
    Write("down", e);
    engine::Button::OnPointerDown(e);
  }
  void OnPointerUp(const engine::PointerEvent& e) override {
    Write("up", e);
    engine::Button::OnPointerUp(e);
  }
  void OnPointerClick(const engine::PointerEvent& e) override {
    Write("click", e);
    engine::Button::OnPointerClick(e);
  }

 private:
  // An entry reads "A enter 0": object name, event, pointer id. The tests compare these strings
  // exactly.
  void Write(const char* what, const engine::PointerEvent& e) {
    journal->push_back(GetGameObject().Name() + " " + what + " " + std::to_string(e.pointerId));
  }
};

class EventSystemTest : public test::RuntimeTest {
 protected:
  EventSystemTest() {
    auto& root = engine::GameObject::Create("Canvas");
    canvas_ = &root.AddComponent<engine::Canvas>();
    system_ = &engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  }

  // A centre-anchored element: its centre `offset` from the canvas centre.
  engine::GameObject& Element(const std::string& name, glm::vec2 offset, glm::vec2 size,
                              engine::Transform* parent = nullptr) {
    // Without a parent the element hangs directly under the canvas. Siblings made later lie in
    // front of earlier ones, which the panel test relies on.
    auto& object = engine::GameObject::Create(name, parent ? parent : &canvas_->GetTransform());
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = offset;
    rect.sizeDelta = size;
    return object;
  }
  LoggingButton& MakeButton(const std::string& name, glm::vec2 offset) {
    // At 200 by 100, a button at {-300, 0} covers x from -400 to -200 and y from -50 to 50, so
    // buttons at -300 and 300 leave a gap between them.
    auto& button = Element(name, offset, {200, 100}).AddComponent<LoggingButton>();
    button.journal = &journal_;
    return button;
  }

  // Screen point of a canvas-centre offset, at the reference resolution.
  static glm::vec2 At(glm::vec2 offset) { return glm::vec2(960, 540) + offset; }

  // Frame({}) is a frame with no pointer, no direction and no submit, which also serves to let go
  // of a direction held before.
  void Frame(std::initializer_list<engine::UiInputFrame::Pointer> pointers, glm::vec2 move = {}, bool submit = false) {
    engine::UiInputFrame input;
    for (const auto& p : pointers) input.AddPointer(p);
    input.move = move;
    input.submit = submit;
    input.realDeltaTime = 1.0f / 60.0f;
    system_->Process(input);
  }
  // The flags are down, held and up, in that order: a press is true, true, false and a release is
  // false, false, true. The id 0 is the number that ends the journal lines.
  static engine::UiInputFrame::Pointer Mouse(glm::vec2 at, bool down, bool held, bool up) {
    return {0, at, down, held, up};
  }

  engine::Canvas* canvas_;
  engine::EventSystem* system_;
  std::vector<std::string> journal_;
};

TEST_F(EventSystemTest, PointerRouting) {
  auto& a = MakeButton("A", {-300, 0});
  MakeButton("B", {300, 0});
  int clicks = 0;
  a.onClick.Subscribe([&] { ++clicks; });

  // Press on A, release over B: the release goes to A, nobody is clicked.
  Frame({Mouse(At({-300, 0}), true, true, false)});
  // Hover is settled before the release: A's exit and B's enter are expected ahead of A's up,
  // although all three come from this one frame.
  Frame({Mouse(At({300, 0}), false, false, true)});
  EXPECT_THAT(journal_, ElementsAre("A enter 0", "A down 0", "A exit 0", "B enter 0", "A up 0"));
  EXPECT_EQ(clicks, 0);

  // Press and release on A: one click.
  journal_.clear();
  // Clearing the journal does not clear the hover. The pointer still rests on B, so the first new
  // entry is B's exit.
  Frame({Mouse(At({-300, 10}), true, true, false)});
  // The pointer moved 10 units between press and release but is still on A, so it counts as a
  // click.
  Frame({Mouse(At({-290, 10}), false, false, true)});
  EXPECT_THAT(journal_, ElementsAre("B exit 0", "A enter 0", "A down 0", "A up 0", "A click 0"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TwoFingersPressTwoButtonsAtOnce) {
  MakeButton("A", {-300, 0});
  MakeButton("B", {300, 0});
  Frame({{1, At({-300, 0}), true, true, false}, {2, At({300, 0}), true, true, false}});
  // Finger 2 stays held while finger 1 lets go, so A's click must not disturb the press on B.
  Frame({{1, At({-300, 0}), false, false, true}, {2, At({300, 0}), false, true, false}});
  Frame({{2, At({300, 0}), false, false, true}});
  // The first frame without finger 2. Exits are expected after the clicks, once a finger is gone
  // from the input, and not at its release.
  Frame({});
  EXPECT_THAT(journal_, ElementsAre("A enter 1", "A down 1", "B enter 2", "B down 2", "A up 1", "A click 1", "B up 2",
                                    "B click 2", "A exit 1", "B exit 2"));
}

TEST_F(EventSystemTest, APanelInFrontBlocksTheButtonBehindIt) {
  MakeButton("A", {0, 0});
  // The image takes the hit but is no control, so A does not even get an enter and ControlAt finds
  // nothing.
  Element("Panel", {0, 0}, {800, 600}).AddComponent<engine::Image>();
  Frame({Mouse(At({0, 0}), true, true, false)});
  EXPECT_THAT(journal_, ElementsAre());
  EXPECT_EQ(system_->ControlAt(At({0, 0}), {1920, 1080}), nullptr);
}

TEST_F(EventSystemTest, APressOnAControlFocusesItAndAPressOnNothingKeepsTheFocus) {
  auto& a = MakeButton("A", {-300, 0});
  auto& b = MakeButton("B", {300, 0});
  Frame({Mouse(At({-300, 0}), true, true, false)});
  Frame({Mouse(At({-300, 0}), false, false, true)});
  EXPECT_EQ(system_->CurrentSelectedGameObject(), &a.GetGameObject());
  // Empty space, then a panel that is no control.
  Element("Panel", {0, 400}, {400, 100}).AddComponent<engine::Image>();
  // {0, -400} hits nothing, while {0, 400} is the middle of the panel, which covers y from 350 to
  // 450.
  for (const glm::vec2 empty : {glm::vec2(0, -400), glm::vec2(0, 400)}) {
    Frame({Mouse(At(empty), true, true, false)});
    Frame({Mouse(At(empty), false, false, true)});
    EXPECT_EQ(system_->CurrentSelectedGameObject(), &a.GetGameObject());
  }
  Frame({}, {1, 0});
  EXPECT_EQ(system_->CurrentSelectedGameObject(), &b.GetGameObject()) << "the arrows still move on from it";
}

TEST_F(EventSystemTest, NavigationMovesToTheNearestControlInTheDirection) {
  auto& topLeft = MakeButton("TopLeft", {-200, 100});
  auto& topRight = MakeButton("TopRight", {200, 100});
  auto& bottomLeft = MakeButton("BottomLeft", {-200, -100});
  auto& bottomRight = MakeButton("BottomRight", {200, -100});
  int clicked = 0;
  bottomRight.onClick.Subscribe([&] { ++clicked; });
  system_->SetSelectedGameObject(&topLeft.GetGameObject());
  Frame({}, {1, 0});
  EXPECT_EQ(system_->CurrentSelectedGameObject(), &topRight.GetGameObject());
  Frame({}, {1, 0});  // held: no repeat yet, and nothing further right anyway
  // Back to the centre, so that the next direction counts as a new push and not as one still held.
  Frame({}, {0, 0});
  Frame({}, {0, -1});
  EXPECT_EQ(system_->CurrentSelectedGameObject(), &bottomRight.GetGameObject());
  Frame({});
  Frame({}, {-1, 0});
  EXPECT_EQ(system_->CurrentSelectedGameObject(), &bottomLeft.GetGameObject());
  // Selection is kept in two places, the event system's current object and each button's own flag,
  // and both must agree after a move.
  EXPECT_TRUE(bottomLeft.IsSelected());
  EXPECT_FALSE(bottomRight.IsSelected());
  system_->SetSelectedGameObject(&bottomRight.GetGameObject());
  Frame({}, {}, true);
  EXPECT_EQ(clicked, 1);
  system_->SetSelectedGameObject(nullptr);
  // With nothing selected a submit reaches no button, so the count stays at 1.
  Frame({}, {}, true);
  EXPECT_EQ(clicked, 1);
}

TEST_F(EventSystemTest, SliderTellsOnlyRealChanges) {
  auto& slider = Element("Volume", {0, 0}, {400, 40}).AddComponent<engine::Slider>();
  std::vector<float> values;
  slider.onValueChanged.Subscribe([&](float v) { values.push_back(v); });
  // Four SetValue calls give two notifications: the second 0.5 repeats the current value, and 1.0
  // equals what 7.0 was clamped to.
  slider.SetValue(0.5f);
  slider.SetValue(0.5f);
  slider.SetValue(7.0f);  // clamped to 1
  slider.SetValue(1.0f);
  // Silent but stored: the move below starts from 0.2 and arrives at 0.3.
  slider.SetValueWithoutNotify(0.2f);
  EXPECT_THAT(values, ElementsAre(0.5f, 1.0f));

  values.clear();
  system_->SetSelectedGameObject(&slider.GetGameObject());
  Frame({}, {1, 0});
  EXPECT_EQ(system_->CurrentSelectedGameObject(), &slider.GetGameObject());  // the slider used the move
  // The slider is 400 wide, so its left edge is at -200 and the press lands at (100 + 200) / 400 =
  // 0.75.
  Frame({Mouse(At({100, 0}), true, true, false)});                           // three quarters along
  Frame({Mouse(At({100, 0}), false, true, false)});                          // held still: no change
  // An assertion that ends the test, because the lines below index both values.
  ASSERT_EQ(values.size(), 2u);
  EXPECT_NEAR(values[0], 0.3f, 1e-5f);
  EXPECT_NEAR(values[1], 0.75f, 1e-5f);
}

TEST_F(EventSystemTest, RectanglesFollowAnchorsPivotAndTheCanvasScale) {
  // Once the anchors span the parent, sizeDelta is added to the parent's size: 1920 - 20 = 1900 by
  // 1080 - 20 = 1060, centred, which leaves a margin of 10 on each side.
  auto& stretched = Element("Stretched", {0, 0}, {-20, -20});
  auto& rect = *stretched.GetComponent<engine::RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  // Anchor and pivot both sit at the minimum corner, so the rectangle starts at the parent's (10,
  // 10) plus the offset (10, 10) and ends 50 by 30 further, at (70, 50).
  auto& corner = Element("Corner", {10, 10}, {50, 30}, &stretched.GetTransform());
  auto& cornerRect = *corner.GetComponent<engine::RectTransform>();
  cornerRect.anchorMin = cornerRect.anchorMax = {0, 0};
  cornerRect.pivot = {0, 0};
  Frame({});  // lays out for the screen
  EXPECT_EQ(rect.CanvasRect().min, glm::vec2(10, 10));
  EXPECT_EQ(rect.CanvasRect().max, glm::vec2(1910, 1070));
  EXPECT_EQ(cornerRect.CanvasRect().min, glm::vec2(20, 20));
  EXPECT_EQ(cornerRect.CanvasRect().max, glm::vec2(70, 50));
  EXPECT_FLOAT_EQ(canvas_->ScaleFactor({960, 540}), 0.5f);
  // The logarithms to base 2 are 1 and 0, their mean is 0.5, and 2 to the power 0.5 is the square
  // root of 2.
  EXPECT_FLOAT_EQ(canvas_->ScaleFactor({3840, 1080}), std::sqrt(2.0f));  // width x2, height x1, half way in log space
}

}  // namespace
