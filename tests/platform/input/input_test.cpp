/*
 * Feeds raw device events into the input state and checks what the game reads from it. Events for
 * keys, pads, mouse and touches are collected first and become visible together when NewFrame is
 * called, so the tests alternate between sending events, starting a frame and reading. Axes
 * combine keys with sticks, whose rest position is cut off by a radial dead zone. The last test
 * leaves NewFrame to the runtime's frame loop.
 */
#include "platform/input/input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/input/input_test_support.h"
#include "platform/log.h"
#include "platform/scenes/load_context.h"
#include "support/runtime_fixture.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::StickAxis;
using ::testing::HasSubstr;

// The three answers about one key in one frame, compared as a whole so that a failing check covers
// them together. `held` is the state at the frame's start, while `down` and `up` tell of edges
// since the frame before.
struct KeyFrame {
  bool held, down, up;
  bool operator==(const KeyFrame&) const = default;
};

KeyFrame StateOf(const Input& input, KeyCode key) {
  return {input.GetKey(key), input.GetKeyDown(key), input.GetKeyUp(key)};
}

// Each test gets a fresh input with the four axes of GameAxes, so no key or pad stays held from
// one test to the next.
class InputTest : public ::testing::Test {
 protected:
  Input input_{test::GameAxes()};
};

TEST_F(InputTest, KeyStatesFollowPressAndReleaseFrameByFrame) {
  input_.PressKey(KeyCode::D);
  EXPECT_EQ(StateOf(input_, KeyCode::D), (KeyFrame{false, false, false})) << "events wait for the frame boundary";
  input_.NewFrame();
  EXPECT_EQ(StateOf(input_, KeyCode::D), (KeyFrame{true, true, false}));
  // A press of a key that is already held must not give a second down edge.
  input_.PressKey(KeyCode::D);  // auto-repeat
  input_.NewFrame();
  EXPECT_EQ(StateOf(input_, KeyCode::D), (KeyFrame{true, false, false}));
  input_.ReleaseKey(KeyCode::D);
  input_.NewFrame();
  EXPECT_EQ(StateOf(input_, KeyCode::D), (KeyFrame{false, false, true}));
  input_.NewFrame();
  EXPECT_EQ(StateOf(input_, KeyCode::D), (KeyFrame{false, false, false}));
}

TEST_F(InputTest, BothEdgesBetweenTwoFramesShowInTheNextFrame) {
  input_.PressKey(KeyCode::Space);
  input_.ReleaseKey(KeyCode::Space);
  input_.NewFrame();
  // The edges are kept apart from the held state: the key is up again by the time the frame
  // starts, yet the game can still see the tap.
  EXPECT_EQ(StateOf(input_, KeyCode::Space), (KeyFrame{false, true, true})) << "a tap between frames";
  input_.NewFrame();
  EXPECT_EQ(StateOf(input_, KeyCode::Space), (KeyFrame{false, false, false}));

  input_.PressKey(KeyCode::Space);
  input_.NewFrame();
  input_.ReleaseKey(KeyCode::Space);
  input_.PressKey(KeyCode::Space);
  input_.NewFrame();
  EXPECT_EQ(StateOf(input_, KeyCode::Space), (KeyFrame{true, true, true})) << "released and pressed again";
}

TEST_F(InputTest, NoneAndNumbersThatAreNoKeyNeverReport) {
  input_.PressKey(KeyCode::None);
  // 9999 names no key, so both the press and the later reads have to ignore it instead of using it
  // as an index.
  input_.PressKey(static_cast<KeyCode>(9999));
  input_.NewFrame();
  EXPECT_EQ(StateOf(input_, KeyCode::None), (KeyFrame{false, false, false}));
  EXPECT_EQ(StateOf(input_, static_cast<KeyCode>(9999)), (KeyFrame{false, false, false}));
  EXPECT_FALSE(input_.AnyKeyDown());
}

TEST_F(InputTest, AnyKeyDownCountsKeyboardMouseAndPadOnlyInTheirFirstFrame) {
  // The unary plus turns each lambda into a plain function pointer, which gives the list a single
  // element type. Nothing is released between rounds, so Escape is still held when Mouse1 is
  // pressed; AnyKeyDown therefore has to look at new presses, not at held keys.
  for (auto press : {+[](Input& i) { i.PressKey(KeyCode::Escape); }, +[](Input& i) { i.PressKey(KeyCode::Mouse1); },
                     +[](Input& i) { i.SetPadButton(3, 7, true); }}) {
    press(input_);
    input_.NewFrame();
    EXPECT_TRUE(input_.AnyKeyDown());
    input_.NewFrame();
    EXPECT_FALSE(input_.AnyKeyDown());
  }
}

TEST_F(InputTest, PadButtonsAreJoystickButtonsAndARemovedPadReleasesThem) {
  input_.SetPadButton(7, 0, true);
  input_.SetPadButton(7, 5, true);
  input_.SetPadButton(8, 5, true);  // a second pad holds the same button
  input_.NewFrame();
  EXPECT_EQ(StateOf(input_, KeyCode::JoystickButton0), (KeyFrame{true, true, false}));
  EXPECT_TRUE(input_.GetKey(KeyCode::JoystickButton5));

  // Button 0 was held on pad 7 alone and gets an up edge. Button 5 is also held on pad 8, so it
  // stays held without any edge until that pad lets go too.
  input_.RemovePad(7);
  input_.NewFrame();
  EXPECT_EQ(StateOf(input_, KeyCode::JoystickButton0), (KeyFrame{false, false, true}));
  EXPECT_EQ(StateOf(input_, KeyCode::JoystickButton5), (KeyFrame{true, false, false})) << "still held on pad 8";

  input_.SetPadButton(8, 5, false);
  input_.NewFrame();
  EXPECT_TRUE(input_.GetKeyUp(KeyCode::JoystickButton5));
}

TEST_F(InputTest, ARemovedPadLeavesItsSticksAtRest) {
  input_.SetPadAxis(7, StickAxis::LeftX, 1.0f);
  input_.NewFrame();
  EXPECT_EQ(input_.GetAxis("Horizontal"), 1.0f);
  // No event brings the stick back to the centre once its pad is gone, so the removal itself has
  // to clear the 1.0 it left behind.
  input_.RemovePad(7);
  input_.NewFrame();
  EXPECT_EQ(input_.GetAxis("Horizontal"), 0.0f);
}

struct DeadZoneCase {
  glm::vec2 stick;
  float deadZone;
  glm::vec2 expected;
};

// The length of the stick vector is rescaled, not each axis: (0.595 - 0.19) / (1 - 0.19) = 0.5.
// For (0.15, 0.15) the length is 0.2121, which becomes 0.0273 and gives 0.0193 on each axis.
// Lengths above 1 are cut to 1, so (1, 1) ends at 0.7071 on both.
TEST(RadialDeadZoneTest, RestIsExactlyZeroAndTheRestIsRescaled) {
  const DeadZoneCase cases[] = {
      {{0.0f, 0.0f}, 0.19f, {0.0f, 0.0f}},         {{0.1f, -0.1f}, 0.19f, {0.0f, 0.0f}},  // drift at rest
      {{0.19f, 0.0f}, 0.19f, {0.0f, 0.0f}},                                               // the edge of the dead zone
      {{0.595f, 0.0f}, 0.19f, {0.5f, 0.0f}},        // half way between edge and full
      {{0.0f, -1.0f}, 0.19f, {0.0f, -1.0f}},        // full deflection stays full
      {{0.6f, 0.8f}, 0.19f, {0.6f, 0.8f}},          // full on a diagonal keeps its direction
      {{0.15f, 0.15f}, 0.19f, {0.0193f, 0.0193f}},  // each axis inside, the pair outside
      {{1.0f, 1.0f}, 0.19f, {0.7071f, 0.7071f}},    // a square pad corner is clamped to the circle
      {{0.3f, 0.0f}, 0.0f, {0.3f, 0.0f}},           // no dead zone
  };
  for (const DeadZoneCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stick.x << ", " << c.stick.y << " dead zone " << c.deadZone);
    const glm::vec2 out = engine::ApplyRadialDeadZone(c.stick, c.deadZone);
    EXPECT_NEAR(out.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(out.y, c.expected.y, 1e-4f);
    // The tolerance above would let a tiny drift through, so a stick at rest is compared once more
    // for exact zero.
    if (c.expected == glm::vec2(0.0f)) {
      EXPECT_EQ(out, glm::vec2(0.0f)) << "exactly";
    }
  }
}

TEST_F(InputTest, AxesComeFromKeysAndSticksWhicheverIsLarger) {
  // Each call starts a new frame before reading, so events sent since the last call take effect
  // together.
  auto frame = [&] {
    input_.NewFrame();
    return glm::vec2(input_.GetAxis("Horizontal"), input_.GetAxis("Vertical"));
  };
  EXPECT_EQ(frame(), glm::vec2(0.0f));
  input_.PressKey(KeyCode::A);
  EXPECT_EQ(frame(), glm::vec2(-1.0f, 0.0f));
  input_.PressKey(KeyCode::RightArrow);
  EXPECT_EQ(frame(), glm::vec2(0.0f, 0.0f)) << "left and right cancel";
  input_.ReleaseKey(KeyCode::A);
  input_.PressKey(KeyCode::W);
  // Keys on two axes are not scaled down to the unit circle: a diagonal reads 1 on both.
  EXPECT_EQ(frame(), glm::vec2(1.0f, 1.0f));
  input_.ReleaseKey(KeyCode::RightArrow);
  input_.ReleaseKey(KeyCode::W);

  input_.SetPadAxis(1, StickAxis::LeftX, 0.1f);
  input_.SetPadAxis(1, StickAxis::LeftY, -0.12f);
  // The pair has a length of about 0.156, inside the dead zone of 0.19.
  EXPECT_EQ(frame(), glm::vec2(0.0f)) << "a drifting stick at rest";
  input_.SetPadAxis(1, StickAxis::LeftX, -0.595f);
  // The vertical part goes back to 0 so that the length is exactly the 0.595 of the horizontal
  // one, which rescales to half.
  input_.SetPadAxis(1, StickAxis::LeftY, 0.0f);
  EXPECT_NEAR(frame().x, -0.5f, 1e-4f);
  input_.PressKey(KeyCode::D);
  // The stick still says -0.5. The value of larger size wins outright; a sum would give 0.5.
  EXPECT_EQ(frame().x, 1.0f) << "the key pushes further than the stick";

  input_.SetPadAxis(1, StickAxis::RightY, 1.0f);
  input_.NewFrame();
  EXPECT_EQ(input_.GetAxis("SecondVertical"), 1.0f);
  // The left stick and D are still pushed here, which shows that they do not leak into the second
  // pair of axes.
  EXPECT_EQ(input_.GetAxis("SecondHorizontal"), 0.0f);
}

TEST_F(InputTest, AScriptedAxisValueHoldsUntilSetAgain) {
  // The result tells whether the axis exists. Once set, the value overrides the keys: D alone
  // would give 1.
  ASSERT_TRUE(input_.SetAxisValue("Horizontal", 0.25f));
  input_.PressKey(KeyCode::D);
  input_.NewFrame();
  EXPECT_EQ(input_.GetAxis("Horizontal"), 0.25f);
  input_.NewFrame();
  EXPECT_EQ(input_.GetAxis("Horizontal"), 0.25f);
  input_.SetAxisValue("Horizontal", -1.0f);
  input_.NewFrame();
  EXPECT_EQ(input_.GetAxis("Horizontal"), -1.0f);
  EXPECT_FALSE(input_.SetAxisValue("Sideways", 1.0f));
}

TEST_F(InputTest, AnUnknownAxisReadsZeroAndIsReportedOnce) {
  engine::LogCapture log;
  input_.NewFrame();
  EXPECT_EQ(input_.GetAxis("Horizontl"), 0.0f);
  EXPECT_EQ(input_.GetAxis("Horizontl"), 0.0f);
  // The list must hold exactly one message although the axis was read twice, so a misspelt name
  // does not flood the log frame after frame.
  EXPECT_THAT(log.Messages(engine::LogLevel::Error),
              testing::ElementsAre("Input axis \"Horizontl\" is not set up in the \"axes\" of project.json"));
}

TEST(InputAxesSettingsTest, MistakesInTheAxesOfTheProjectAreLoadErrors) {
  struct Case {
    engine::InputAxisSettings axis;
    const char* message;
  };
  const Case cases[] = {
      {{"Horizontal", {"A"}, {"D", "Rigth"}, "LeftX", 0.2f},
       "project.json: /axes/1/positive/1: expected a key name such as \"Space\", \"A\", \"LeftArrow\" or \"Mouse0\", "
       "got \"Rigth\""},
      {{"Horizontal", {"a"}, {}, "LeftX", 0.2f}, "project.json: /axes/1/negative/0: expected a key name"},
      {{"Horizontal", {}, {}, "LeftZ", 0.2f},
       "project.json: /axes/1/gamepad_axis: expected \"LeftX\", \"LeftY\", \"RightX\" or \"RightY\", got \"LeftZ\""},
      {{"Horizontal", {}, {}, "LeftX", 1.0f}, "project.json: /axes/1/dead_zone: expected a dead zone from 0"},
      {{"Horizontal", {}, {}, "LeftX", -0.1f}, "project.json: /axes/1/dead_zone: expected a dead zone from 0"},
  };
  for (const Case& c : cases) {
    // A correct axis comes first, so the faulty one has index 1 in the reported path; "Rigth" is
    // the second positive key of that axis, hence /axes/1/positive/1. A dead zone of 1 is refused
    // like a negative one, as rescaling would divide by 1 - 1 = 0.
    const std::vector<engine::InputAxisSettings> axes{{"Jump", {}, {"Space"}, "", 0.0f}, c.axis};
    try {
      Input input(axes);
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const engine::LoadError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.message));
    }
  }
}

TEST_F(InputTest, MousePositionAndPresenceChangeAtTheFrameBoundary) {
  input_.NewFrame();
  EXPECT_FALSE(input_.MousePresent());
  input_.MoveMouse({800.0f, 400.0f});
  // Moving the mouse is what makes it present, but that too waits for the next frame.
  EXPECT_FALSE(input_.MousePresent());
  input_.NewFrame();
  EXPECT_TRUE(input_.MousePresent());
  EXPECT_EQ(input_.MousePosition(), glm::vec2(800.0f, 400.0f));
}

TEST_F(InputTest, EveryTouchHasABeganAndAnEndedFrame) {
  using engine::TouchPhase;
  // Every call starts a frame and then lists the phases, so calling it twice in a row moves time
  // on by two frames.
  auto phases = [&] {
    input_.NewFrame();
    std::vector<TouchPhase> out;
    for (int i = 0; i < input_.TouchCount(); ++i) out.push_back(input_.GetTouch(i).phase);
    return out;
  };
  input_.TouchDown(5, {100.0f, 900.0f});
  EXPECT_THAT(phases(), testing::ElementsAre(TouchPhase::Began));
  EXPECT_EQ(input_.GetTouch(0).position, glm::vec2(100.0f, 900.0f));
  EXPECT_THAT(phases(), testing::ElementsAre(TouchPhase::Stationary));
  input_.TouchMove(5, {120.0f, 880.0f});
  input_.TouchDown(6, {10.0f, 10.0f});
  // Touches are read by index, not by finger number: finger 5 came down first and stays at index
  // 0, finger 6 follows at 1.
  EXPECT_THAT(phases(), testing::ElementsAre(TouchPhase::Moved, TouchPhase::Began));
  EXPECT_EQ(input_.GetTouch(0).position, glm::vec2(120.0f, 880.0f));
  input_.TouchUp(5, {121.0f, 879.0f});
  input_.TouchUp(6, {10.0f, 10.0f});
  EXPECT_THAT(phases(), testing::ElementsAre(TouchPhase::Ended, TouchPhase::Ended));
  EXPECT_THAT(phases(), testing::IsEmpty());

  input_.TouchDown(9, {1.0f, 2.0f});
  input_.TouchUp(9, {1.0f, 2.0f});
  // A key tap shows both edges in one frame, but a touch has a single phase per frame. The end is
  // therefore held back for one frame so that neither phase is lost.
  EXPECT_THAT(phases(), testing::ElementsAre(TouchPhase::Began)) << "a tap between two frames";
  EXPECT_THAT(phases(), testing::ElementsAre(TouchPhase::Ended));
  EXPECT_EQ(phases().size(), 0u);
}

class InputInFrameLoopTest : public test::RuntimeTest {};

// NewFrame is not called here: one Step has to publish the press and the next has to turn the down
// edge into a plain held key.
TEST_F(InputInFrameLoopTest, TheFrameLoopPublishesEventsAtItsFirstStep) {
  Input& input = Runtime().GetInput();
  input.PressKey(KeyCode::Return);
  Step();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Return));
  Step();
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Return));
  EXPECT_TRUE(input.GetKey(KeyCode::Return));
  input.PressKey(KeyCode::D);
  Step();
  EXPECT_EQ(input.GetAxis("Horizontal"), 1.0f) << "the axes of the project";
}

}  // namespace
