// The reticle of the shipped level stands at the aim point while the game
// runs and hides under the pause and end-of-level menus, where the mouse
// points at buttons.
#include <gtest/gtest.h>

#include "control/aim.h"
#include "control/input_controller.h"
#include "flow/in_game_menu.h"
#include "platform/input/input.h"
#include "platform/objects/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime.h"
#include "support/shipped_level_fixture.h"

namespace {

using ReticleTest = test::ShippedLevelFixture<>;

TEST_F(ReticleTest, TheReticleHidesWhileAMenuIsUp) {
  LoadLevel("maps/level1.tmj");
  const game::InputController* input = game::InputController::Instance();
  game::InGameMenu* menu = game::InGameMenu::Instance();
  ASSERT_TRUE(input && input->Aim() && menu);
  const game::Aim& reticle = *input->Aim();
  const auto shown = [&] {
    return reticle.HorizontalAim->IsActiveAndEnabled() && reticle.VerticalAim->IsActiveAndEnabled();
  };
  runtime_->RunFrame();
  EXPECT_TRUE(shown());
  menu->ShowPause();
  runtime_->RunFrame();
  EXPECT_FALSE(shown());
  runtime_->GetInput().PressKey(engine::KeyCode::Escape);
  runtime_->RunFrame();
  runtime_->GetInput().ReleaseKey(engine::KeyCode::Escape);
  runtime_->RunFrame();
  EXPECT_TRUE(shown()) << "back in the fight";
  menu->ShowGameOver(true);
  runtime_->RunFrame();
  EXPECT_FALSE(shown());
}

}  // namespace
