#pragma once

#include <glm/glm.hpp>

#include "characters/input_base_class.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"
#include "platform/time/routine.h"

namespace engine {
class Transform;
}

namespace game {

class Character;

// What the gamepad and the touch screen share: without a mouse to point with,
// they aim at the best visible target near the character's height, chosen at a
// fixed tick by a routine that runs while the provider is selected. Characters
// count closer than props at the same distance, so an enemy beats a crate
// beside it. Before a level has spawned the player's character or started its
// registry the routine and the aim leave everything as it is.
class AutoAimInput : public InputBaseClass {
 public:
  float CustomUpdateTickTime = 0.5f;
  // Applied to the squared distance of characters.
  float MultiplierToCharacterDistance = 0.7f;
  // The largest vertical distance, in world units, between the character and a target.
  float AutoAimHeightOfset = 5.0f;

  InputController* Controller() const override;
  glm::vec2 AimPos() const override { return aimPos_; }
  bool EnabledControl() const override { return enabledControl_; }
  // The current auto-aim target; none when nothing qualified or it was destroyed.
  engine::Transform* TargetObject() const { return targetObject_.Get(); }
  // Whether the auto-aim routine runs.
  bool CustomUpdateRoutine() const { return static_cast<bool>(customUpdateRoutine_); }

  // Restarts the auto-aim routine; the target chosen before stays until its first tick.
  void SelectInput(InputController* controller) override;
  void DeselectInput() override;

  static void DescribeFields(engine::Fields<AutoAimInput>& f);

 protected:
  // The weighted squared distance a target must beat.
  virtual float StartingBest() const = 0;

  void SetController(InputController* controller) override;
  void SetEnabledControl(bool enabled) override { enabledControl_ = enabled; }

  // The controller's selected character; none before a level has spawned it.
  Character* SelectedCharacter() const;
  // At the target, raised by the weapon's lift per unit of horizontal
  // distance; false (and the aim unchanged) without a target.
  bool AimAtTarget(const Character& character);
  // `offset` from the character, raised by the weapon's lift per unit of its x.
  void AimFrom(const Character& character, glm::vec2 offset);
  float DistanceToAim() const;

 private:
  engine::Routine CustomUpdate();
  void ChooseTarget();
  void StopCustomUpdate();

  engine::Ref<InputController> controller_;
  glm::vec2 aimPos_{0.0f};
  bool enabledControl_ = false;
  engine::Ref<engine::Transform> targetObject_;
  engine::RoutineHandle customUpdateRoutine_;
};

}  // namespace game
