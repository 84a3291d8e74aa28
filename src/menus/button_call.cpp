/*
 * Connects a button's click to a named function on the target object: the handler is subscribed at
 * creation, looks the target up at each click and is removed at destruction.
 */
#include "menus/button_call.h"

#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/resources/type_registry.h"
#include "platform/ui/controls.h"

namespace game {

void ButtonCall::OnCreate() {
  auto* button = GetGameObject().GetComponent<engine::Button>();
  if (!button) {
    engine::Log::Error("ButtonCall needs a button on its object", this);
    return;
  }
  button_ = button;
  // The handler holds a bare this, so the token is kept for OnDestroy to take it off the button.
  subscription_ = button->onClick.Subscribe([this] { Call(); });
}

void ButtonCall::OnDestroy() {
  if (engine::Button* button = button_.Get()) button->onClick.Unsubscribe(subscription_);
}

// A missing target and a function that nothing on it answers end in the same error.
void ButtonCall::Call() {
  engine::GameObject* target = Target.Get();
  if (!target || engine::CallEventFunction(*target, Function) == 0)
    engine::Log::Error("No component of the button's target offers \"" + Function + "\"", this);
}

void ButtonCall::DescribeFields(engine::Fields<ButtonCall>& f) {
  f.Add("Target", &ButtonCall::Target).Add("Function", &ButtonCall::Function);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<ButtonCall>("ButtonCall");
}

}  // namespace game
