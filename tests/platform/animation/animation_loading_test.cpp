/*
 * Covers the loading side of animation: broken JSON must be refused with a single log line, a good
 * controller must keep its contents and order, and a behaviour name can be taken once. A
 * LogCapture collects what is logged, so a test opens it shortly before the call it judges. The
 * outcome is then checked from two sides, the returned pointer or flag and the logged text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animation_test_types.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator_controller.h"
#include "platform/log.h"
#include "support/runtime_fixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class AnimationLoadingTest : public test::RuntimeTest {};

TEST_F(AnimationLoadingTest, EachBrokenFileIsRefusedWithOneLineNamingFileLocationAndExpectation) {
  struct BrokenFile {
    const char* path;
    const char* expectedLine;  // the whole line, or the part after the file where the parser words it
  };
  // Locations are JSON paths with indexes from 0, so /curves/0/keys/2/0 is the time of the third
  // key in the first curve. broken_clip.controller.json fails through the clip it refers to, and
  // its one line must name both files.
  const BrokenFile cases[] = {
      {"not_json.controller.json", ": not valid JSON: parse error at line 1, column 30"},
      {"unknown_state.controller.json", ": /transitions/0/to: expected a state of this controller, got \"Run\""},
      {"unknown_parameter.controller.json",
       ": /transitions/0/conditions/0/parameter: expected a parameter of this controller, got \"IsMoving\""},
      {"wrong_mode.controller.json",
       ": /transitions/0/conditions/0/mode: expected \"true\" or \"false\" for the bool \"IsMove\", got the string "
       "\"greater\""},
      {"unknown_behaviour.controller.json", ": /states/0/behaviours/1: unknown state behaviour \"HideObjectOnExitt\""},
      {"unknown_key.controller.json", ": /transitions/0/exit_tme: unknown key \"exit_tme\" of a transition"},
      {"endless_transition.controller.json",
       ": /transitions/0: expected conditions or an exit time: without either the transition would fire every frame"},
      {"broken_clip.controller.json",
       ": /states/0/clip: in the asset it refers to: animation/broken/unsorted_keys.clip.json: /curves/0/keys/2/0: "
       "expected keys sorted by time, but 0.25 comes after 0.5"},
      {"unknown_property.clip.json",
       ": /curves/0/property: expected a property: position, rotation, scale, color, sprite or active, got the string "
       "\"rotaton\""},
      {"unsorted_keys.clip.json", ": /curves/0/keys/2/0: expected keys sorted by time, but 0.25 comes after 0.5"},
      {"wrong_value.clip.json", ": /curves/0/keys/0/1: expected true or false, got the number 1"},
  };
  for (const BrokenFile& c : cases) {
    const std::string path = std::string("animation/broken/") + c.path;
    engine::LogCapture log;
    // LoadPath takes the asset type as a template argument, so the file ending picks it here.
    // Asking for the wrong type would be refused for that reason and hide the fault under test.
    const bool loaded = path.ends_with(".clip.json")
                            ? Runtime().GetResources().LoadPath<engine::AnimationClip>(path) != nullptr
                            : Runtime().GetResources().LoadPath<engine::AnimatorController>(path) != nullptr;
    EXPECT_FALSE(loaded) << path;
    // Entries of every level count, so an extra warning fails too. ASSERT guards the index in the
    // next check.
    ASSERT_EQ(log.Entries().size(), 1u) << path;
    EXPECT_THAT(log.Entries()[0].message, HasSubstr(path + c.expectedLine));
  }
}

TEST_F(AnimationLoadingTest, AControllerKeepsItsStatesParametersAndTransitionsInCheckingOrder) {
  const auto* hero = Runtime().GetResources().LoadPath<engine::AnimatorController>("animation/hero.controller.json");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->States()[hero->DefaultState()].name, "Idle");
  EXPECT_EQ(hero->ParameterIndex("Shot"), 3);
  // Names are matched by case, and -1 means that there is no such parameter.
  EXPECT_EQ(hero->ParameterIndex("shot"), -1);
  // Comparing pointers shows that the controller uses the very clip the loader returns for that
  // path, not a second copy.
  EXPECT_EQ(hero->States()[static_cast<std::size_t>(hero->StateIndex("Walk"))].clip,
            Runtime().GetResources().LoadPath<engine::AnimationClip>("animation/walk.clip.json"));
  ASSERT_EQ(hero->Transitions().size(), 8u);
  EXPECT_EQ(hero->Transitions()[0].from, engine::AnimatorTransition::kAnyState)
      << "any-state transitions are tried first";
  EXPECT_EQ(hero->Transitions()[1].from, static_cast<std::size_t>(hero->StateIndex("Idle")));

  engine::LogCapture log;
  EXPECT_EQ(Runtime().GetResources().LoadPath<engine::AnimationClip>("animation/hero.controller.json"), nullptr);
  EXPECT_THAT(log.Messages(engine::LogLevel::Error),
              ElementsAre("animation/hero.controller.json: is a AnimatorController, expected a AnimationClip"));
}

TEST(StateBehaviourRegistryTest, RefusesASecondRegistrationOfAName) {
  engine::LogCapture log;
  // RecordState took this name during static initialisation. A different class is offered here so
  // that the check at the end can tell which of the two was kept.
  EXPECT_FALSE(engine::RegisterStateBehaviour<test::SetBoolOnEnter>("TestRecordState"));
  EXPECT_THAT(
      log.Messages(engine::LogLevel::Error),
      ElementsAre("State behaviour \"TestRecordState\" is registered twice; the second registration is refused"));
  const auto kept = engine::StateBehaviourRegistry::Instance().Find("TestRecordState")->Create();
  // Create gives a pointer to the base type, so the cast tells the classes apart: a replaced entry
  // would give null.
  EXPECT_NE(dynamic_cast<test::RecordState*>(kept.get()), nullptr) << "the first registration stays";
}

}  // namespace
