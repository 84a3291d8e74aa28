/*
 * Pins down small helpers: a counter that stops at zero, lookups that fall back to a default,
 * setters that change one part of a value, and coroutines launched apart from any object. The
 * plain tests work on values alone, while those on a fixture need a runtime to hold objects and
 * scenes. The coroutine tests launch a routine, advance frames with Step(), and then look at
 * locals that the routine changed through pointers.
 */
#include <map>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/extensions.h"
#include "core/player_profile.h"
#include "core/routine_helper.h"
#include "core/zero_counter.h"
#include "platform/log.h"
#include "platform/objects/world.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/controls.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "support/runtime_fixture.h"

using game::Extensions;
using ::testing::ElementsAre;

namespace {

TEST(ZeroCounterTest, NeverGoesBelowZero) {
  game::ZeroCounter counter;
  // A decrement at zero is dropped, not owed. If it were kept as -1, the two increments and one
  // decrement below would end at 0 and the counter would read false.
  --counter;
  EXPECT_EQ(counter.state, 0);
  EXPECT_FALSE(counter);
  ++counter;
  ++counter;
  --counter;
  EXPECT_TRUE(counter);
  counter.Clear();
  EXPECT_FALSE(counter);
}

TEST(ExtensionsTest, DirectionsAndDictionaries) {
  // Equal points have no direction; the result is the zero vector and not the NaN that normalising
  // a zero length would give.
  EXPECT_EQ(Extensions::GetDirectionTo(glm::vec3(1, 2, 3), glm::vec3(1, 2, 3)), glm::vec3(0));
  EXPECT_EQ(Extensions::GetDirectionTo(glm::vec2(0, 0), glm::vec2(0, 5)), glm::vec2(0, 1));

  std::map<int, int> map;
  EXPECT_EQ(Extensions::TryGetOrDefault(map, 1), 0);
  // Getting 10 here also shows that the default read above inserted nothing: a stored 0 would have
  // been returned instead. The next call offers 20 but the existing 10 wins.
  EXPECT_EQ(Extensions::TryGetOrCreate(map, 1, 10), 10);
  EXPECT_EQ(Extensions::TryGetOrCreate(map, 1, 20), 10);
  Extensions::TrySetOrCreate(map, 2, 30);
  Extensions::TrySetOrCreate(map, 2, 40);
  EXPECT_EQ(map.at(2), 40);
  std::pair<int, int> kv;
  // The search is by value: 40 finds key 2. A failed search resets the output pair, so the earlier
  // match does not linger in it.
  EXPECT_TRUE(Extensions::TryGetKeyValuePair(map, 40, kv));
  EXPECT_EQ(kv, std::make_pair(2, 40));
  EXPECT_FALSE(Extensions::TryGetKeyValuePair(map, 99, kv));
  EXPECT_EQ(kv, std::make_pair(0, 0));
  EXPECT_TRUE(Extensions::LayerInMask({1u << 3}, 35));  // layer numbers wrap at 32
}

TEST(ExtensionsTest, GetSafeLogsAndGivesTheDefault) {
  // The capture has to exist before the calls whose messages it collects. Seven reads give five
  // messages, in call order, as the two in-range reads log nothing. Emptiness is reported ahead of
  // range, so index 0 of an empty list is "empty" and not "out of range".
  engine::LogCapture log;
  const std::vector<int> empty;
  const std::vector<int> three{1, 2, 3};
  const std::array<float, 2> pair{0.5f, 1.5f};
  const std::array<float, 0> none{};
  EXPECT_EQ(Extensions::GetSafe(three, 2), 3);
  EXPECT_EQ(Extensions::GetSafe(empty, 0), 0);
  EXPECT_EQ(Extensions::GetSafe(three, 3), 0);
  EXPECT_EQ(Extensions::GetSafe(three, -1), 0);
  EXPECT_EQ(Extensions::GetSafe(pair, 1), 1.5f);
  EXPECT_EQ(Extensions::GetSafe(pair, 2), 0.0f);
  EXPECT_EQ(Extensions::GetSafe(none, 0), 0.0f);
  EXPECT_THAT(
      log.Messages(engine::LogLevel::Error),
      ElementsAre("List is empty or null, listType:int", "ArgumentOutOfRangeException listType:int, index:3",
                  "ArgumentOutOfRangeException listType:int, index:-1",
                  "ArgumentOutOfRangeException ArrayType:float, index:2", "Array is empty or null, arrayType:float"));
}

class ExtensionsInSceneTest : public test::RuntimeTest {};

TEST_F(ExtensionsInSceneTest, FocusFollowsTheInputTypeUnlessAskedOtherwise) {
  auto& events = engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  auto& button = engine::GameObject::Create("Button").AddComponent<engine::Button>();
  game::PlayerProfile::SetInputType(game::InputType::TouchScreen);
  Extensions::SetSelectedObject(&button);
  // In touch mode a plain request leaves the focus empty; passing true overrides that.
  EXPECT_EQ(events.CurrentSelectedGameObject(), nullptr);
  Extensions::SetSelectedObject(&button, true);
  EXPECT_EQ(events.CurrentSelectedGameObject(), &button.GetGameObject());
  // Clearing the focus first matters, since the button is still selected from the forced call and
  // the gamepad check below would pass without doing anything.
  Extensions::SetSelectedObject(nullptr, true);
  game::PlayerProfile::SetInputType(game::InputType::GamePad);
  Extensions::SetSelectedObject(&button);
  EXPECT_EQ(events.CurrentSelectedGameObject(), &button.GetGameObject());
}

TEST_F(ExtensionsInSceneTest, AlphaHelpersKeepTheColourAndSizeHelpersOneAxis) {
  auto& object = engine::GameObject::Create("Trace");
  auto& line = object.AddComponent<engine::LineRenderer>();
  // Three different channels make it visible if the alpha helper disturbs any of them.
  line.startColor = {0.2f, 0.4f, 0.6f, 1.0f};
  Extensions::SetStartColorAlpha(line, 0.25f);
  Extensions::SetEndColorAlpha(line, 0.0f);
  EXPECT_EQ(line.startColor, (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
  EXPECT_EQ(line.endColor.a, 0.0f);

  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.SetSize({2.0f, 3.0f});
  Extensions::SetSizeX(sprite, 5.0f);
  EXPECT_EQ(sprite.Size(), glm::vec2(5.0f, 3.0f));

  auto& bar = engine::GameObject::Create("Bar");
  auto& rect = bar.AddComponent<engine::RectTransform>();
  auto& image = bar.AddComponent<engine::Image>();
  rect.sizeDelta = {100.0f, 20.0f};
  // The image has no width of its own here: the helper writes x of the sizeDelta on the same
  // object's rect and leaves the height of 20.
  Extensions::SetSizeX(image, 40.0f);
  Extensions::SetAncoredY(rect, -7.0f);
  EXPECT_EQ(rect.sizeDelta, glm::vec2(40.0f, 20.0f));
  EXPECT_EQ(rect.anchoredPosition.y, -7.0f);
}

class RoutineHelperTest : public test::RuntimeTest {
 protected:
  // The counter belongs to the calling test and is reached through a pointer that the coroutine
  // keeps across its waits, so it must outlive the routine.
  static engine::Routine CountTo(int* counter, int limit) {
    while (*counter < limit) {
      ++*counter;
      co_await engine::WaitSeconds{0.1f};
    }
  }
  // Suspends once before throwing, so the error arises when a frame resumes the routine and not
  // during its first stretch.
  static engine::Routine FailThenStop(int* steps) {
    ++*steps;
    co_await engine::NextFrame{};
    throw std::runtime_error("jammed");
  }
};

TEST_F(RoutineHelperTest, RoutinesOutliveTheirStarterAndRunTheirCompletionAction) {
  auto& starter = engine::GameObject::Create("Weapon");
  int count = 0;
  bool completed = false;
  game::RoutineHelper::LaunchRoutineWithEndAction(CountTo(&count, 3), [&] { completed = true; });
  engine::Destroy(starter);
  Scenes().LoadScene("second");  // the launcher survives loads
  Step(30);
  EXPECT_EQ(count, 3);
  EXPECT_TRUE(completed);
}

TEST_F(RoutineHelperTest, BreakingStopsWithoutTheCompletionAction) {
  int count = 0;
  bool completed = false;
  // A hundred counts with 0.1 seconds after each need about ten seconds, which keeps the routine
  // unfinished when it is broken off.
  const auto handle = game::RoutineHelper::LaunchRoutineWithEndAction(CountTo(&count, 100), [&] { completed = true; });
  Step(13);
  game::RoutineHelper::BreakRoutine(handle);
  const int atBreak = count;
  Step(30);
  EXPECT_EQ(count, atBreak);
  EXPECT_FALSE(completed);
}

TEST_F(RoutineHelperTest, AnErrorIsLoggedAndTheWrapperGoesOnToTheCompletion) {
  engine::LogCapture log;
  int steps = 0;
  bool completed = false;
  game::RoutineHelper::LaunchRoutineWithEndAction(FailThenStop(&steps), [&] { completed = true; });
  Step(1);
  EXPECT_THAT(log.Messages(engine::LogLevel::Error), ElementsAre("Routine failed: jammed"));
  EXPECT_FALSE(completed);  // the wrapper waits a frame before advancing again
  Step(1);
  EXPECT_TRUE(completed);
  // One step shows that the failed routine was not started again on the way to the completion
  // action.
  EXPECT_EQ(steps, 1);
}

}  // namespace
