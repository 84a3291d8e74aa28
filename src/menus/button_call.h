#pragma once

#include <string>

#include "platform/event.h"
#include "platform/objects/component.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// Binds the click of the button on its object to an operation that a
// component of another object offers by name, so that scenes wire their
// buttons without code.
//   {"type": "ButtonCall", "Target": "#menu", "Function": "PressPlayButton"}
class ButtonCall : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Target;
  std::string Function;

  static void DescribeFields(engine::Fields<ButtonCall>& f);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Call();

  engine::Ref<engine::Button> button_;
  engine::Event<>::Token subscription_ = 0;
};

}  // namespace game
