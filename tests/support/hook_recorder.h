#pragma once

#include <string>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/game_object.h"

namespace test {

// Writes "<object>.<hook>" into a shared journal for every hook it receives.
class HookRecorder : public engine::Behaviour {
 public:
  static std::vector<std::string>& Journal();
  // Lines of the journal that name one hook, in order.
  static std::vector<std::string> Only(const std::string& hook);

 protected:
  void OnCreate() override { Write("create"); }
  void OnEnable() override { Write("enable"); }
  void OnDisable() override { Write("disable"); }
  void OnStart() override { Write("start"); }
  void OnUpdate() override { Write("update"); }
  void OnPhysicsStep() override { Write("physics"); }
  void OnLateUpdate() override { Write("late"); }
  void OnDestroy() override { Write("destroy"); }

 private:
  void Write(const char* hook) { Journal().push_back(GetGameObject().Name() + "." + hook); }
};

}  // namespace test
