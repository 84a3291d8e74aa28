// The shipped weapons: every angle a shot can draw is inside the trigonometric
// table, and every arms' controller knows the two triggers the weapon fires.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "characters/weapon_item.h"
#include "core/b.h"
#include "core/math_settings.h"
#include "platform/animation/animator_controller.h"
#include "platform/runtime.h"
#include "support/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;

class WeaponContentTest : public ::testing::Test {
 protected:
  WeaponContentTest() : runtime_(test::ShippedContentOptions()) {
    for (const auto& entry : fs::directory_iterator(fs::path(GAME_SOURCE_DIR) / "assets/resources")) {
      const std::string path = "resources/" + entry.path().filename().string();
      if (entry.path().extension() != ".json") continue;
      if (auto* weapon =
              dynamic_cast<const game::GameBalance::WeaponItem*>(runtime_.GetResources().LoadPath<engine::Asset>(path)))
        weapons_.push_back(weapon);
    }
  }
  engine::Runtime runtime_;
  std::vector<const game::GameBalance::WeaponItem*> weapons_;
};

TEST_F(WeaponContentTest, TheTrigonometricTableCoversTheWidestScatterOfEveryWeapon) {
  // The six kinds the player finds, and the enemies' weaker pistol, rifle and grenade launcher.
  ASSERT_EQ(weapons_.size(), 9u);
  const game::GameBalance::MathSettings& math = *game::B::Math();
  for (const auto* weapon : weapons_) {
    SCOPED_TRACE(weapon->Name());
    const float widest = weapon->MaxScatter() + weapon->ScatterInAirOffset();
    EXPECT_GE(weapon->MinScatter(), 0.0f);
    EXPECT_LE(weapon->MinScatter(), weapon->MaxScatter());
    EXPECT_LE(math.StartAngle, -widest);
    EXPECT_GE(math.EndAngle, widest);
    // Both ends of the range read their own slots, not a clamped neighbour.
    EXPECT_NEAR(math.GetCos(widest), std::cos(glm::radians(widest)), 1e-3f);
    EXPECT_NEAR(math.GetSin(-widest), std::sin(glm::radians(-widest)), 2e-3f);
  }
}

TEST_F(WeaponContentTest, EveryArmsControllerKnowsTheShotAndReloadTriggers) {
  for (const auto* weapon : weapons_) {
    SCOPED_TRACE(weapon->Name());
    ASSERT_NE(weapon->Animator(), nullptr);
    ASSERT_NE(weapon->WeaponIcon(), nullptr);
    const auto& parameters = weapon->Animator()->Parameters();
    for (const char* trigger : {"Shot", "Reload"})
      EXPECT_TRUE(std::any_of(parameters.begin(), parameters.end(), [&](const engine::AnimatorParameter& p) {
        return p.name == trigger && p.type == engine::AnimatorParameterType::Trigger;
      })) << trigger;
    // A weapon that can never fire is no weapon.
    EXPECT_GT(weapon->MaxCartridgesInMagazine(), 0);
  }
}

}  // namespace
