// A button wired by its scene to an operation that another object's component
// offers by name.
#include "menus/button_call.h"

#include <gtest/gtest.h>

#include "menus/menu_manager.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/ui/controls.h"
#include "support/runtime_fixture.h"

namespace {

// Clicks buttons whose ButtonCall names an operation of a target object, and checks the call or
// the logged error. WiredButton builds such a button and runs a frame before the test invokes its
// click.
class ButtonCallTest : public test::RuntimeTest {
 protected:
  engine::Button& WiredButton(engine::GameObject* target, const std::string& function) {
    engine::GameObject& object = engine::GameObject::Create("Button");
    auto& button = object.AddComponent<engine::Button>();
    auto& call = object.AddComponent<game::ButtonCall>();
    call.Target = target;
    call.Function = function;
    Step();
    return button;
  }
};

TEST_F(ButtonCallTest, AClickCallsTheNamedOperation) {
  engine::GameObject& menuObject = engine::GameObject::Create("Menu");
  auto& menu = menuObject.AddComponent<game::MenuManager>();
  menu.panel1 = &engine::GameObject::Create("First");
  menu.panel2 = &engine::GameObject::Create("Second");
  // The second panel starts hidden, so both expectations below need a change made by the click.
  menu.panel2->SetActive(false);
  WiredButton(&menuObject, "PressPlayButton").onClick.Invoke();
  EXPECT_FALSE(menu.panel1->ActiveSelf());
  EXPECT_TRUE(menu.panel2->ActiveSelf());
}

TEST_F(ButtonCallTest, AnOperationNobodyOffersOrAMissingTargetIsReportedAtTheClick) {
  engine::GameObject& menuObject = engine::GameObject::Create("Menu");
  menuObject.AddComponent<game::MenuManager>();
  // The same misspelt name is tried on a target that lacks it and on no target.
  for (engine::GameObject* target : {&menuObject, static_cast<engine::GameObject*>(nullptr)}) {
    engine::Button& button = WiredButton(target, "PressPlayButon");
    // Capturing starts after the wiring, so the message must come from the click itself.
    engine::LogCapture log;
    button.onClick.Invoke();
    EXPECT_TRUE(log.Contains("No component of the button's target offers \"PressPlayButon\""));
  }
}

}  // namespace
