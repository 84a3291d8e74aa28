#pragma once

#include <glm/glm.hpp>

#include "characters/input_base_class.h"
#include "control/key_bound_actions.h"
#include "platform/objects/object.h"

namespace game {

// Steering with the keyboard and mouse: the movement keys give the axis, the
// world point under the pointer is the aim, and each action is its bound key.
// The cursor is hidden while the player fights and shown when the game stands
// still or no battle runs.
//   {"type": "KeyBoardAndMouseInput"}
class KeyBoardAndMouseInput : public KeyBoundActions<InputBaseClass> {
 public:
  InputController* Controller() const override;
  glm::vec2 MoveAxis() const override { return moveAxis_; }
  glm::vec2 AimPos() const override { return aimPos_; }
  bool EnabledControl() const override { return enabledControl_; }

  void UpdateInput() override;

 protected:
  void SetController(InputController* controller) override;
  void SetEnabledControl(bool enabled) override { enabledControl_ = enabled; }

 private:
  // Until a mouse reports a position the pointer means nothing; the aim stays.
  void FollowMouse();

  engine::Ref<InputController> controller_;
  glm::vec2 moveAxis_{0.0f};
  glm::vec2 aimPos_{0.0f};
  bool enabledControl_ = false;
};

}  // namespace game
