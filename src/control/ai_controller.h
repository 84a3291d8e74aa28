#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "characters/input_base_class.h"
#include "control/ai_config.h"
#include "platform/objects/layer_mask.h"
#include "platform/objects/object.h"
#include "platform/time/routine.h"

namespace engine {
class Collider2D;
class Renderer;
}  // namespace engine

namespace game {

class Character;

// The computer's provider for an enemy: it patrols between the ends of the
// walkable stretch around its spawn point, looks for its opponent at a fixed
// tick, shoots on sight and walks to where it last saw it. Off screen for a
// while it goes dormant and costs nothing until its body is seen again.
// Without a walkable stretch it stands guard, turning about after every wait.
// The spawner adds it to an enemy and calls Init; it has no fields of its own.
class AIController : public InputBaseClass {
 public:
  // Attaches itself to `controlledCharacter`; `config` is shared by the
  // spawn group and must outlive this provider.
  void Init(Character* controlledCharacter, Character* enemyCharacter, const AIConfig* config);
  // A hit alarms the AI and turns it towards the opponent: a zero `aimPos`
  // means the opponent's position.
  void SetAlarmed(glm::vec2 aimPos = {0.0f, 0.0f}, bool alarmed = true);

  InputController* Controller() const override { return nullptr; }
  glm::vec2 MoveAxis() const override { return moveAxis_; }
  glm::vec2 AimPos() const override { return aimPos_; }
  bool IsComputer() const override { return true; }
  // Turns to whoever it fights.
  void OnControlledCharacterHit() override { SetAlarmed(); }
  bool Jump() const override { return jump_; }
  // One frame after each sighting.
  bool Shot() const override { return shot_; }
  // From a sighting until the next tick.
  bool ShotPressed() const override { return shotPressed_; }
  bool Reload() const override { return false; }
  bool NextGun() const override { return false; }
  bool Interaction() const override { return false; }
  // False while dormant.
  bool EnabledControl() const override { return enabledControl_; }

  const AIConfig* Config() const { return config_; }
  Character* ControlledCharacter() const { return controlledCharacter_.Get(); }
  Character* EnemyCharacter() const { return enemyCharacter_.Get(); }
  // Empty, or the right end then the left end.
  const std::vector<glm::vec2>& PathPoints() const { return pathPoints_; }
  // -1 or +1: where it walks and which side it looks at.
  int MoveDirection() const { return moveDirection_; }
  bool Alarmed() const { return alarmed_; }
  // The group's speeds shifted by this enemy's own random offset.
  float SpeedPatrol() const { return speedPatrol_; }
  float SpeedPursuit() const { return speedPursuit_; }
  float InvisibleTimer() const { return invisibleTimer_; }
  // Where it walks to; the world origin until first set.
  glm::vec2 TargetPoint() const { return targetPoint_; }
  bool IsStoped() const { return isStoped_; }
  // Pausing at the end of a walk.
  bool IsWaiting() const { return static_cast<bool>(waitRoutine_); }
  // Backing away from an opponent that came closer than the config's distance.
  bool IsBackingOff() const { return backingOff_; }

 protected:
  void SetController(InputController*) override {}
  void SetEnabledControl(bool enabled) override;
  void OnPhysicsStep() override;
  void OnDisable() override;

 private:
  void InitPath();
  // How far from `from` the AI may walk in steps of one unit towards `sign`
  // (+1 or -1): up to a wall or to the last step with floor under it.
  float WalkableEnd(glm::vec2 from, float sign) const;
  // Also turns the AI towards the point.
  void SetTargetPoint(glm::vec2 point);
  // Stopping also halts the body horizontally at once.
  void SetIsStoped(bool stoped);
  void UpdateMove();
  bool HasArrived() const;
  void UpdateIsVisibleState();
  void RestUntilSeen();
  void OnEnabledControl(bool visible);
  engine::Routine WaitRoutine();
  engine::Routine CustomUpdate();
  void LookForEnemy(engine::LayerMask sightMask);
  // The collider of the opponent when a sight ray from `eye` reaches it.
  const engine::Collider2D* SeenEnemy(glm::vec2 eye, engine::LayerMask sightMask) const;
  // Where to aim so that a throw from `from` drops onto `target`.
  glm::vec2 LobAimPoint(glm::vec2 from, glm::vec2 target) const;
  bool FloorBehind(int direction) const;
  // The opponent's state resets the alarm once it is dead or gone.
  void EndCheck();
  bool EnemyIsAlive() const;
  bool ControlledIsAlive() const;
  glm::vec2 Position() const;

  glm::vec2 aimPos_{0.0f};
  bool jump_ = false;
  glm::vec2 moveAxis_{0.0f};
  bool shot_ = false;
  bool shotPressed_ = false;
  bool enabledControl_ = false;
  const AIConfig* config_ = nullptr;
  engine::Ref<Character> controlledCharacter_;
  engine::Ref<Character> enemyCharacter_;
  std::vector<glm::vec2> pathPoints_;
  engine::Ref<engine::Renderer> renderer_;
  int moveDirection_ = 1;
  bool alarmed_ = false;
  float speedPatrol_ = 0.0f;
  float speedPursuit_ = 0.0f;
  float invisibleTimer_ = 0.0f;
  glm::vec2 targetPoint_{0.0f};
  bool isStoped_ = false;
  bool backingOff_ = false;
  engine::RoutineHandle waitRoutine_;
  engine::RoutineHandle customUpdateRoutine_;
};

}  // namespace game
