/*
 * Gives the animation tests a component and state behaviours whose calls they can observe, and
 * registers them by name so that they can be created from data.
 */
#include "animation_test_types.h"

#include "platform/animation/animator.h"
#include "platform/objects/game_object.h"
#include "platform/resources/type_registry.h"

namespace test {

void StepListener::DescribeFields(engine::Fields<StepListener>& f) {
  f.EventFunction("PlayStepSound", &StepListener::PlayStepSound);
}

// One list for all instances, alive until the program ends, so a test has to clear it before it
// counts lines.
std::vector<std::string>& RecordState::Journal() {
  static std::vector<std::string> journal;
  return journal;
}

void RecordState::OnStateEnter(engine::Animator& animator) {
  ++enters;
  Journal().push_back(animator.GetGameObject().Name() + ": enter " + std::string(animator.CurrentStateName()));
}

void RecordState::OnStateExit(engine::Animator& animator) {
  Journal().push_back(animator.GetGameObject().Name() + ": exit " + std::string(animator.CurrentStateName()));
}

void SetBoolOnEnter::OnStateEnter(engine::Animator& animator) { animator.SetBool(BoolName, NewValue); }

void SetBoolOnEnter::DescribeFields(engine::Fields<SetBoolOnEnter>& f) {
  f.Add("BoolName", &SetBoolOnEnter::BoolName).Add("NewValue", &SetBoolOnEnter::NewValue);
}

namespace {
// Runs during static initialisation. The && stops at the first refused name and leaves those after
// it unregistered.
[[maybe_unused]] const bool registered = engine::RegisterComponent<StepListener>("AnimationTestStepListener") &&
                                         engine::RegisterStateBehaviour<RecordState>("TestRecordState") &&
                                         engine::RegisterStateBehaviour<SetBoolOnEnter>("TestSetBoolOnEnter");
}  // namespace

}  // namespace test
