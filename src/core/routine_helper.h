#pragma once

#include <functional>

#include "platform/objects/component.h"
#include "platform/time/routine.h"

namespace game {

// Runs routines that must outlive the object that started them (a weapon's
// shot and reload keep going when its holder is disabled). The launcher lives
// on its own object that survives scene loads and is never disabled.
class RoutineHelper : public engine::Behaviour {
 public:
  // Starts `routine` on the launcher; `onCompleteAction` runs when it finishes.
  // An exception inside the routine is logged and the routine is advanced again
  // a frame later, instead of ending the launcher's wrapper.
  static engine::RoutineHandle LaunchRoutineWithEndAction(engine::Routine routine,
                                                          std::function<void()> onCompleteAction = {});
  // Stops it at once; its completion action does not run.
  static void BreakRoutine(engine::RoutineHandle handle);
  // Frames for that many launches alive at once (see PrewarmRoutineFrames).
  static void PrewarmLaunches(std::size_t count);

 private:
  static RoutineHelper& Launcher();
  static engine::Routine Wrap(engine::Routine routine, std::function<void()> onCompleteAction);
};

}  // namespace game
