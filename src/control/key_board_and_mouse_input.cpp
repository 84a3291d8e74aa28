/*
 * Reads the keyboard and mouse once per update: the cursor and the aim depend on whether a battle
 * is running, while the movement axis comes from KeyBinding and so follows the player's own
 * bindings.
 */
#include "control/key_board_and_mouse_input.h"

#include "characters/battle_entity.h"
#include "control/input_controller.h"
#include "control/key_binding.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"

namespace game {

InputController* KeyBoardAndMouseInput::Controller() const { return controller_.Get(); }
void KeyBoardAndMouseInput::SetController(InputController* controller) { controller_ = controller; }

void KeyBoardAndMouseInput::UpdateInput() {
  engine::Input& input = engine::Runtime::Current().GetInput();
  if (BattleEntity::GameInPause()) {
    input.SetCursorVisible(true);
    return;
  }
  const BattleEntity* battle = BattleEntity::Instance();
  // Without a battle this is false too, so the cursor shows and the aim rests.
  const bool fighting = battle && !battle->IsGameOver;
  input.SetCursorVisible(!fighting);
  if (fighting) FollowMouse();

  // Left is asked first, so holding both keys gives (-1, 0) rather than standing still.
  if (KeyBinding::GetKey(ActionKey::MoveToLeft))
    moveAxis_ = {-1.0f, 0.0f};
  else if (KeyBinding::GetKey(ActionKey::MoveToRight))
    moveAxis_ = {1.0f, 0.0f};
  else
    moveAxis_ = {0.0f, 0.0f};
}

void KeyBoardAndMouseInput::FollowMouse() {
  const engine::Input& input = engine::Runtime::Current().GetInput();
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera || !input.MousePresent()) return;
  // Converted anew on each call, so the aim stays under a resting pointer when the camera moves.
  aimPos_ = glm::vec2(camera->ScreenToWorldPoint({input.MousePosition(), 0.0f}));
}

namespace {
[[maybe_unused]] const bool registered =
    engine::RegisterComponent<KeyBoardAndMouseInput, InputBaseClass>("KeyBoardAndMouseInput");
}

}  // namespace game
