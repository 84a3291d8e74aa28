#pragma once

#include <glm/glm.hpp>

#include "platform/objects/component.h"

namespace game {

class InputController;

// What a character reads from whoever steers it: the keyboard and mouse, a
// gamepad, the touch screen or the computer. The character only ever reads;
// each provider decides how its values come about (the keyboard computes its
// actions from key states on the fly).
class InputBaseClass : public engine::Behaviour {
 public:
  // The input controller that selected this provider; none for a provider that
  // no controller selected (the computer's).
  virtual InputController* Controller() const = 0;
  // x in -1..1: the wanted horizontal speed as a share of the character's
  // highest speed; y is not read by the character.
  virtual glm::vec2 MoveAxis() const = 0;
  // The world point the character aims at.
  virtual glm::vec2 AimPos() const = 0;
  // The computer steers: its weapons never run out of reserve, and its shots
  // fly parallel to the line from its feet to AimPos (the opponent's feet)
  // instead of through AimPos, as through a reticle the player places.
  virtual bool IsComputer() const { return false; }
  // Any hit on the steered character, the killing one too.
  virtual void OnControlledCharacterHit() {}
  // Asked for in this frame, except ShotPressed, which holds while the fire
  // action is held.
  virtual bool Jump() const = 0;
  virtual bool Shot() const = 0;
  virtual bool ShotPressed() const = 0;
  virtual bool Reload() const = 0;
  virtual bool NextGun() const = 0;
  virtual bool Interaction() const = 0;
  // While false the character ignores this provider completely.
  virtual bool EnabledControl() const = 0;
  // The input controller's active provider: the player steers through it. A
  // provider the controller switched away from keeps its controller but is
  // no longer enabled.
  bool SteersPlayer() const { return Controller() && EnabledControl(); }

  virtual void SelectInput(InputController* controller);
  virtual void DeselectInput();
  virtual void UpdateInput() {}

 protected:
  virtual void SetController(InputController* controller) = 0;
  virtual void SetEnabledControl(bool enabled) = 0;
};

}  // namespace game
