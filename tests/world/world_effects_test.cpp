/*
 * Exercises the pooled sparks, explosions and trace lines: how the pools are built, which object a
 * request takes, how a dry pool grows, and what is seen and heard. The fixture tests create an
 * effects object, request effects from it and read the result back from its pools. Sounds are
 * measured as changes in play counts, so a test that listens has to create the sound controller
 * first. Time passes only through Step, in frames of 1/16 s unless a test sets 1/32 s. The last
 * test builds its own runtime over the shipped content instead.
 */
#include "world/world_effects.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/sound_test_support.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/instantiate.h"
#include "platform/objects/transform.h"
#include "platform/runtime.h"
#include "platform/time/time.h"
#include "support/runtime_fixture.h"

namespace {

using game::SparkType;
using game::WorldEffects;
using ParticleRefs = std::vector<engine::Ref<engine::ParticleSystem>>;

// The fixture's effect templates and its sound settings: three spark sounds,
// two ray spark sounds, one explosion sound.
class WorldEffectsTest : public test::SoundControllerTest {
 protected:
  // Placed away from the origin, so that an effect left where its pool made it shows.
  WorldEffects& MakeEffects() {
    engine::GameObject& object = engine::GameObject::Create("WorldEffects");
    object.GetTransform().SetPosition(glm::vec3(-50.0f, -50.0f, 0.0f));
    // Added after the position is set, so the pools are built under an object that already stands
    // at (-50, -50).
    return object.AddComponent<WorldEffects>();
  }

  static int ActiveCount(const ParticleRefs& pool) {
    int active = 0;
    for (const auto& item : pool) active += item->GetGameObject().ActiveSelf() ? 1 : 0;
    return active;
  }
  // Positions come out in ascending order whatever order the objects were taken in, so taking 19
  // and then 18 reads as {18, 19}.
  static std::vector<int> ActiveIndices(const ParticleRefs& pool) {
    std::vector<int> indices;
    for (std::size_t i = 0; i < pool.size(); ++i)
      if (pool[i]->GetGameObject().ActiveSelf()) indices.push_back(static_cast<int>(i));
    return indices;
  }
  static bool Active(const engine::Component& component) { return component.GetGameObject().ActiveSelf(); }

  // The name of the one clip that `action` played.
  std::string PlayedBy(const std::function<void()>& action) {
    // Only these clips are watched. Their counts are noted before the action, because earlier
    // requests in the same test have already raised them.
    const std::vector<std::string> names = {"spark1", "spark2", "spark3", "ray_spark1", "ray_spark2", "explosion"};
    std::vector<int> before;
    for (const auto& name : names) before.push_back(Plays(name));
    action();
    std::string played;
    // Two different clips come back joined, as in "spark1+spark2", and silence as an empty string,
    // so neither can match a single expected name. A clip played twice still appears once.
    for (std::size_t i = 0; i < names.size(); ++i)
      if (Plays(names[i]) != before[i]) played += (played.empty() ? "" : "+") + names[i];
    return played;
  }
};

TEST_F(WorldEffectsTest, PoolsAreBuiltInOrderAsInactiveChildrenOfTheEffectsObject) {
  WorldEffects& effects = MakeEffects();
  ASSERT_EQ(effects.Explosions().size(), 10u);
  ASSERT_EQ(effects.Sparks().size(), 20u);
  ASSERT_EQ(effects.RaySparks().size(), 20u);
  ASSERT_EQ(effects.TraceLines().size(), 10u);

  std::vector<const engine::GameObject*> expected;
  // The order of this list is the expected order of the children: explosions at 0 to 9, sparks at
  // 10 to 29, ray sparks at 30 to 49 and trace lines at 50 to 59.
  for (const auto* pool : {&effects.Explosions(), &effects.Sparks(), &effects.RaySparks()})
    for (const auto& item : *pool) expected.push_back(&item->GetGameObject());
  for (const auto& line : effects.TraceLines()) expected.push_back(&line->GetGameObject());
  const engine::GameObject& owner = effects.GetGameObject();
  // Stops the test on a mismatch, so the loop below never asks for a child that does not exist.
  ASSERT_EQ(owner.ChildCount(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(&owner.Child(i), expected[i]) << i;
    EXPECT_FALSE(owner.Child(i).ActiveSelf()) << i;
  }
  // rfind with position 0 matches only at the start of the name. "RaySpark" does not start with
  // "Spark", so the prefixes tell the two kinds apart.
  EXPECT_EQ(owner.Child(0).Name().rfind("Explosion", 0), 0u) << owner.Child(0).Name();
  EXPECT_EQ(owner.Child(10).Name().rfind("Spark", 0), 0u) << owner.Child(10).Name();
  EXPECT_EQ(owner.Child(30).Name().rfind("RaySpark", 0), 0u) << owner.Child(30).Name();
}

TEST_F(WorldEffectsTest, ARequestTakesTheLastFreeObjectAndAHiddenOneIsTakenAgain) {
  MakeController();
  WorldEffects& effects = MakeEffects();
  effects.CreateSparkEffect({1.0f, 1.0f});
  EXPECT_EQ(ActiveIndices(effects.Sparks()), std::vector<int>{19});
  effects.CreateSparkEffect({1.0f, 1.0f});
  EXPECT_EQ(ActiveIndices(effects.Sparks()), (std::vector<int>{18, 19}));

  Step(17);  // 1.0625 s: both hidden after their second
  EXPECT_EQ(ActiveCount(effects.Sparks()), 0);
  effects.CreateSparkEffect({1.0f, 1.0f});
  // With everything free again the request takes index 19 once more, not 17, and the pool has not
  // grown.
  EXPECT_EQ(ActiveIndices(effects.Sparks()), std::vector<int>{19});
  EXPECT_EQ(effects.Sparks().size(), 20u);
}

TEST_F(WorldEffectsTest, ADryPoolGrowsByOneKeepsItAndLeavesTheOtherPoolsAlone) {
  MakeController();
  const struct Case {
    const char* name;
    std::function<void(WorldEffects&)> show;
    std::function<std::size_t(const WorldEffects&)> size;
    // How many objects the pool is built with; one request more than this runs it dry.
    std::size_t made;
  } cases[] = {
      {"explosion",
       [](WorldEffects& e) {
         e.CreateExplosionEffect({2.0f, 0.0f});
       },
       [](const WorldEffects& e) { return e.Explosions().size(); }, 10},
      {"default spark",
       [](WorldEffects& e) {
         e.CreateSparkEffect({2.0f, 0.0f});
       },
       [](const WorldEffects& e) { return e.Sparks().size(); }, 20},
      {"ray spark",
       [](WorldEffects& e) {
         e.CreateSparkEffect({2.0f, 0.0f}, SparkType::RaySpark);
       },
       [](const WorldEffects& e) { return e.RaySparks().size(); }, 20},
      {"trace",
       [](WorldEffects& e) {
         // No hit is passed, so the trace leaves no spark at its end and the spark pool stays out
         // of this case.
         e.CreateTrace({0.0f, 0.0f}, {2.0f, 0.0f});
       },
       [](const WorldEffects& e) { return e.TraceLines().size(); }, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own effects object, so growth in one case cannot carry over into the
    // sizes of the next.
    WorldEffects& effects = MakeEffects();
    const auto sizes = [&effects] {
      return std::vector<std::size_t>{effects.Explosions().size(), effects.Sparks().size(), effects.RaySparks().size(),
                                      effects.TraceLines().size()};
    };
    const std::vector<std::size_t> before = sizes();
    for (std::size_t i = 0; i <= c.made; ++i) c.show(effects);  // one more than the pool holds, all at once
    EXPECT_EQ(c.size(effects), c.made + 1);
    Step(20);  // 1.25 s: everything hidden again
    // The second round is as large as the first, 11 requests for a pool built with 10. It fits
    // only if the added object was kept and hidden like the others.
    for (std::size_t i = 0; i <= c.made; ++i) c.show(effects);
    EXPECT_EQ(c.size(effects), c.made + 1) << "the grown pool serves as many again";
    const std::vector<std::size_t> after = sizes();
    std::size_t grown = 0;
    // The explosion case goes from {10, 20, 20, 10} to {11, 20, 20, 10}, a sum of 1. The size
    // check above already ties that one to the pool under test.
    for (std::size_t i = 0; i < after.size(); ++i) grown += after[i] - before[i];
    EXPECT_EQ(grown, 1u) << "only the dry pool grows";
    engine::Destroy(effects.GetGameObject());
    Step();
  }
}

TEST_F(WorldEffectsTest, SparksOfBothKindsCycleThroughTheirSoundsWithOneSharedIndex) {
  MakeController();
  WorldEffects& effects = MakeEffects();
  const struct Spark {
    SparkType kind;
    const char* played;
    // The index after the request. It moves on by one and returns to 0 once past the sounds of the
    // requested kind: from 2, a default spark would reach 3, past its three sounds, and so plays
    // "spark1" at 0.
    int index;
  } steps[] = {
      {SparkType::DefaultSpark, "spark2", 1},  // the first spark plays the second sound
      {SparkType::DefaultSpark, "spark3", 2},
      {SparkType::DefaultSpark, "spark1", 0},
      {SparkType::DefaultSpark, "spark2", 1},
      {SparkType::DefaultSpark, "spark3", 2},
      {SparkType::RaySpark, "ray_spark1", 0},  // index 2 is past the end of the two ray sounds
      {SparkType::RaySpark, "ray_spark2", 1},
      {SparkType::DefaultSpark, "spark3", 2},    // the ray sparks moved the index on
      {static_cast<SparkType>(7), "spark1", 0},  // an unknown kind is a default spark
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(PlayedBy([&] { effects.CreateSparkEffect({0.0f, 0.0f}, steps[i].kind); }), steps[i].played);
    EXPECT_EQ(effects.SparkSoundIndex(), steps[i].index);
  }
  EXPECT_EQ(ActiveCount(effects.RaySparks()), 2);
  // Six default sparks and the unknown kind. No frame is stepped in the loop, so none has been
  // hidden yet.
  EXPECT_EQ(ActiveCount(effects.Sparks()), 7);
  EXPECT_EQ(PlayedBy([&] { effects.CreateExplosionEffect({0.0f, 0.0f}); }), "explosion");
}

TEST_F(WorldEffectsTest, WithoutASoundControllerTheEffectsStillShow) {
  engine::LogCapture log;
  WorldEffects& effects = MakeEffects();
  effects.CreateSparkEffect({0.0f, 0.0f});
  effects.CreateExplosionEffect({0.0f, 0.0f});
  EXPECT_EQ(ActiveCount(effects.Sparks()), 1);
  EXPECT_EQ(ActiveCount(effects.Explosions()), 1);
  // One message for the spark and one for the explosion: a missing controller is reported on each
  // request and does not stop the effect.
  EXPECT_EQ(log.Messages(engine::LogLevel::Error), (std::vector<std::string>(2, "SoundController not initialized")));
}

TEST_F(WorldEffectsTest, EffectsBurstWhereTheyAreShownNotWhereThePoolKeepsThem) {
  MakeController();
  WorldEffects& effects = MakeEffects();
  const glm::vec2 pos{3.0f, 2.0f};
  effects.CreateExplosionEffect(pos);
  effects.CreateSparkEffect(pos);
  effects.CreateSparkEffect(pos, SparkType::RaySpark);
  const struct Shown {
    const char* name;
    const engine::ParticleSystem& effect;
    // Each effect below is the first taken from its pool, and so the last object in it.
    int burst;  // the fixture template's
  } shown[] = {{"explosion", *effects.Explosions().back(), 12},
               {"spark", *effects.Sparks().back(), 6},
               {"ray spark", *effects.RaySparks().back(), 4}};
  for (const Shown& s : shown) {
    SCOPED_TRACE(s.name);
    ASSERT_TRUE(Active(s.effect));
    EXPECT_EQ(glm::vec2(s.effect.GetTransform().Position()), pos);
    // Counted with no frame stepped since the request, so the burst belongs to the request itself
    // and no particle has had time to expire.
    EXPECT_EQ(s.effect.ParticleCount(), s.burst) << "one burst";
    EXPECT_EQ(s.effect.WorldBounds().Center(), pos);
  }
}

TEST_F(WorldEffectsTest, ATraceBrightensItsStartThenItsEndAndIsGoneAfterTraceTimeOfGameTime) {
  MakeController();
  // Fine enough to catch both halves of a trace: 0.1 s is 3.2 of these frames, so the line is
  // still there after 3 (0.094 s) and gone after 4 (0.125 s).
  frameSeconds_ = 1.0f / 32.0f;
  WorldEffects& effects = MakeEffects();
  ASSERT_FLOAT_EQ(effects.TraceTime, 0.1f);
  const glm::vec2 from{-1.0f, 0.5f};
  const glm::vec2 to{4.0f, 1.5f};
  effects.CreateTrace(from, to, true);
  const engine::LineRenderer& line = *effects.TraceLines().back();
  ASSERT_TRUE(Active(line));
  ASSERT_EQ(line.PositionCount(), 2);
  EXPECT_EQ(line.positions[0], glm::vec3(from, 0.0f));
  EXPECT_EQ(line.positions[1], glm::vec3(to, 0.0f));

  const struct Moment {
    int frames;  // of 1/32 s since the trace began
    bool visible;
    // The bright end changes halfway through the trace, at 0.05 s: frame 1 (0.031 s) lights the
    // start, frame 2 (0.063 s) the end.
    float startAlpha, endAlpha;
  } moments[] = {{1, true, 1.0f, 0.0f}, {2, true, 0.0f, 1.0f}, {3, true, 0.0f, 1.0f}, {4, false, 0.0f, 0.0f}};
  int stepped = 0;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.frames);
    // The moments count from the start of the trace, so only the difference from the last one is
    // stepped.
    Step(m.frames - stepped);
    stepped = m.frames;
    EXPECT_EQ(Active(line), m.visible);
    EXPECT_EQ(line.startColor.a, m.startAlpha);
    EXPECT_EQ(line.endColor.a, m.endAlpha);
    EXPECT_EQ(ActiveCount(effects.Sparks()), m.visible ? 0 : 1) << "the spark comes as the line goes";
  }
  // The template's colour otherwise.
  EXPECT_FLOAT_EQ(line.startColor.r, 1.0f);
  EXPECT_FLOAT_EQ(line.startColor.g, 0.9f);
  EXPECT_FLOAT_EQ(line.endColor.g, 0.6f);
  const engine::ParticleSystem& spark = *effects.Sparks().back();
  // The trace was created with its hit flag set, so the spark appears at the far end, (4, 1.5).
  EXPECT_EQ(glm::vec2(spark.GetTransform().Position()), to);
}

TEST_F(WorldEffectsTest, ATraceStandsStillWhileTheGameIsPausedAndAMissShowsNoSpark) {
  MakeController();
  frameSeconds_ = 1.0f / 32.0f;
  WorldEffects& effects = MakeEffects();
  effects.CreateTrace({0.0f, 0.0f}, {1.0f, 0.0f});
  const engine::LineRenderer& line = *effects.TraceLines().back();
  // One frame puts the trace in its first half, with the start bright; the pause must hold it in
  // exactly that state.
  Step();
  engine::Time::SetTimeScale(0.0f);
  // Half a second of frames, five times TraceTime, so a trace running on real time would be gone.
  Step(16);
  EXPECT_TRUE(Active(line));
  EXPECT_EQ(line.startColor.a, 1.0f);
  engine::Time::SetTimeScale(1.0f);
  // Together with the frame before the pause this makes four frames of game time, 0.125 s, just
  // past TraceTime.
  Step(3);
  EXPECT_FALSE(Active(line));
  EXPECT_EQ(ActiveCount(effects.Sparks()), 0);
}

TEST(WorldEffectsContentTest, TheShippedEffectsObjectBuildsFullPoolsFromTheShippedTemplates) {
  // Capturing starts before the runtime exists, so errors logged while it starts up and loads the
  // templates are caught too.
  engine::LogCapture log;
  engine::RuntimeOptions options = test::ShippedContentOptions();
  engine::Runtime runtime(std::move(options));
  const engine::Template* source = runtime.GetResources().LoadTemplate("templates/world_effects.json");
  ASSERT_NE(source, nullptr);
  engine::Instantiate(*source);
  const WorldEffects* effects = WorldEffects::Instance();
  ASSERT_NE(effects, nullptr);
  EXPECT_EQ(effects->Explosions().size(), 10u);
  EXPECT_EQ(effects->Sparks().size(), 20u);
  EXPECT_EQ(effects->RaySparks().size(), 20u);
  EXPECT_EQ(effects->TraceLines().size(), 10u);
  EXPECT_EQ(effects->SparkSounds().size(), 3u);
  EXPECT_EQ(effects->RaySparkSounds().size(), 2u);
  // Each logged error becomes a failure of its own, with its text in the test output.
  for (const auto& line : log.Messages(engine::LogLevel::Error)) ADD_FAILURE() << line;
}

}  // namespace
