/*
 * Turns the stick axes into a movement axis and an aim point, where a deflected right stick wins
 * over the inherited auto-aim, and a horizontal fallback applies only when that finds no target.
 */
#include "control/game_pad_input.h"

#include "characters/battle_entity.h"
#include "characters/character.h"
#include "core/float_math.h"
#include "platform/input/input.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"

namespace game {

void GamePadInput::UpdateInput() {
  const Character* character = SelectedCharacter();
  if (BattleEntity::GameInPause() || !character) return;
  const engine::Input& input = engine::Runtime::Current().GetInput();
  const float h = input.GetAxis("Horizontal");
  const float v = input.GetAxis("Vertical");
  moveAxis_ = {h, v};
  float a = input.GetAxis("SecondHorizontal");
  float b = input.GetAxis("SecondVertical");

  if (VectorEquals({a, b}, {0.0f, 0.0f})) {
    if (AimAtTarget(*character)) return;
    b = 0.0f;
    // Only a push to the right looks right; a stick pushed straight up or down looks left.
    if (VectorEquals(moveAxis_, {0.0f, 0.0f}))
      a = static_cast<float>(character->DirectionByX());
    else
      a = h > 0.0f ? 1.0f : -1.0f;
  }
  // The deflection scales the distance: with a distance of 3, a stick at (0.5, 0) gives the offset
  // (1.5, 0), half as far as a full push.
  const float d = DistanceToAim();
  AimFrom(*character, {a * d, b * d});
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<GamePadInput, AutoAimInput>("GamePadInput");
}

}  // namespace game
