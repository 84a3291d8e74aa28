#pragma once

#include "platform/objects/component.h"

namespace game {

// Sits in every level scene. A level started on its own (from the command
// line, while building it) has no loading screen around it and none of the
// main world's objects, so it hands over to the main menu instead.
class LoadMainSceneInDebug : public engine::Behaviour {
 protected:
  void OnCreate() override;
};

}  // namespace game
