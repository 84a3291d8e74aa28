// A run's clock, random numbers and handles are its own: a second runtime in the
// same process starts as the first did, and nothing of the first resolves in it.
#include <array>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/objects/game_object.h"
#include "platform/objects/object.h"
#include "platform/time/random.h"
#include "platform/time/time.h"
#include "support/runtime_fixture.h"

namespace {

constexpr std::uint64_t kSeed = 42;

class RunStateTest : public ::testing::Test {
 protected:
  // Ends any current run before constructing the next, always with the same seed, so two runs can
  // be compared number by number.
  void StartRun() {
    runtime_.reset();
    engine::RuntimeOptions options;
    options.assets = test::FixtureAssets();
    options.seed = kSeed;
    options.backend = std::make_unique<test::SteppedBackend>(&frameSeconds_);
    runtime_ = std::make_unique<engine::Runtime>(std::move(options));
  }
  void EndRun() { runtime_.reset(); }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime_->RunFrame();
  }

  // The back end is given this member's address. Declared before `runtime_`, it is destroyed after
  // it and so outlives the back end.
  float frameSeconds_ = 1.0f / 60.0f;
  std::unique_ptr<engine::Runtime> runtime_;
};

// Takes three numbers from the running generator, in order, since a braced list is evaluated left
// to right. It must come first in a run to see the seed's first numbers.
std::array<float, 3> FirstNumbers() {
  return {engine::Random::Value(), engine::Random::Value(), engine::Random::Value()};
}

TEST_F(RunStateTest, ASecondRunStartsAtTimeZeroAndTheSeedsFirstNumbers) {
  StartRun();
  const std::array<float, 3> first = FirstNumbers();
  // Moves the scale off its default, so the check for 1 in the second run can detect a leftover.
  engine::Time::SetTimeScale(0.5f);
  Step(30);
  ASSERT_GT(engine::Time::GameTime(), 0.0);
  EndRun();

  StartRun();
  EXPECT_EQ(engine::Time::GameTime(), 0.0);
  EXPECT_EQ(engine::Time::RealTime(), 0.0);
  EXPECT_EQ(engine::Time::FrameCount(), 0);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(FirstNumbers(), first);
}

TEST_F(RunStateTest, NoHandleOfAnEarlierRunResolvesInTheNext) {
  StartRun();
  std::vector<engine::Handle> earlier;
  for (int i = 0; i < 8; ++i) earlier.push_back(engine::GameObject::Create("Earlier").GetHandle());
  // Outlives its run, and is destroyed during the next one.
  auto kept = std::make_unique<engine::Object>("Kept");
  // Made while the object's own run is alive; the object then outlasts that run, but the reference
  // must not.
  const engine::Ref<engine::Object> keptRef(kept.get());
  EndRun();

  StartRun();
  std::vector<engine::GameObject*> later;
  // Sixteen objects against the earlier eight, so old slots can be occupied again and a lookup by
  // slot alone could find a stranger.
  for (int i = 0; i < 16; ++i) later.push_back(&engine::GameObject::Create("Later"));
  for (const engine::Handle& handle : earlier) EXPECT_EQ(engine::HandleTable::Resolve(handle), nullptr);
  EXPECT_FALSE(keptRef);
  kept.reset();
  // Destroying the earlier run's object freed none of this run's slots.
  for (engine::GameObject* object : later) EXPECT_EQ(engine::HandleTable::Resolve(object->GetHandle()), object);
}

TEST_F(RunStateTest, AnObjectMadeWithNoRunHasNoHandleAndFreesNothing) {
  auto before = std::make_unique<engine::Object>("BeforeAnyRun");
  EXPECT_EQ(before->GetHandle(), engine::Handle{});
  EXPECT_FALSE(engine::Ref<engine::Object>(before.get()));

  StartRun();
  engine::GameObject& live = engine::GameObject::Create("Live");
  // Starting a run does not give a handle to an object made before it.
  EXPECT_FALSE(engine::Ref<engine::Object>(before.get()));
  // With no handle to release, this must leave the live object's slot alone.
  before.reset();
  EXPECT_EQ(engine::Ref<engine::GameObject>(&live).Get(), &live);
  EndRun();
}

}  // namespace
