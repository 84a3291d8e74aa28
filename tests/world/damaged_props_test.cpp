// Breakable props: damage sprites by thresholds, the destruction variants and
// mis-configured views.
#include "world/damaged_props.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/battle_entity.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/object.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "world/props_test_support.h"

namespace {

using game::DamagedProps;

class DamagedPropsTest : public test::PropsTest {
 protected:
  DamagedPropsTest() {
    // Comes before any prop is made, so that the registry of damageable objects starts anew for
    // each test.
    game::BattleEntity::StartNew();
    Ground(0.0f, 0.0f, 20.0f);
  }

  DamagedProps& MakeProp(const std::string& templateName) {
    DamagedProps* prop = Place("templates/props/" + templateName + ".json", {0.0f, 0.0f}).GetComponent<DamagedProps>();
    EXPECT_NE(prop, nullptr);
    Step();
    return *prop;
  }
  const engine::Sprite* Sprite(const std::string& name) {
    // Tests compare sprites by pointer, so they rely on the resources giving the same object for
    // the same path as the prop itself received.
    return runtime_->GetResources().LoadPath<engine::Sprite>("sprites/" + name + ".png");
  }
  static const engine::Sprite* Shown(const DamagedProps& prop) { return prop.DamageSpriteView->GetSprite(); }

  // A prop made by hand, its fields set before its creation hook runs.
  engine::GameObject& PropWithView(DamagedProps::DamageViewType view, std::vector<float> steps, int sprites) {
    engine::GameObject& object = engine::GameObject::Create("Broken");
    object.SetActive(false);
    auto& prop = object.AddComponent<DamagedProps>();
    prop.DamageView = view;
    prop.DestroyDellay = 0.5f;
    prop.HealthOnSatrt = 10.0f;
    prop.HealthSteps = std::move(steps);
    // The same picture fills every slot, because these cases depend on the number of sprites and
    // not on what they show.
    prop.Sprites.assign(static_cast<std::size_t>(sprites), Sprite("crate"));
    object.SetActive(true);
    return object;
  }
};

TEST_F(DamagedPropsTest, ShowsTheSpriteOfTheLowestThresholdReached) {
  DamagedProps& crate = MakeProp("crate");
  ASSERT_EQ(crate.HealthSteps, (std::vector<float>{75.0f, 50.0f, 25.0f}));
  ASSERT_FLOAT_EQ(crate.Health(), 100.0f);
  struct Hit {
    float damage;
    float health;
    std::string sprite;
  };
  // Starting from 100 with thresholds 75, 50 and 25: 80 has reached none, 60 has reached 75, and
  // 20 has reached all three, so the lowest one decides. That hit goes straight to the third
  // damaged sprite and skips the second.
  const std::vector<Hit> hits = {{20.0f, 80.0f, "crate"},
                                 {20.0f, 60.0f, "crate_damaged1"},
                                 {40.0f, 20.0f, "crate_damaged3"},
                                 {5.0f, 15.0f, "crate_damaged3"}};
  for (const Hit& hit : hits) {
    crate.SetDamage(hit.damage);
    EXPECT_FLOAT_EQ(crate.Health(), hit.health) << hit.sprite;
    EXPECT_EQ(Shown(crate), Sprite(hit.sprite)) << hit.health;
  }
}

TEST_F(DamagedPropsTest, AnEmptiedCrateLeavesTheRegistryPlaysOnceAndGoesAfterItsDelay) {
  // A Ref turns false once its object is destroyed, which lets the test ask about the crate after
  // it has gone.
  engine::Ref<DamagedProps> crate = &MakeProp("crate");
  // Held by reference, so the count taken after the damage sees the registry as it is then.
  const auto& list = game::BattleEntity::Instance()->DamageableObjects();
  ASSERT_EQ(std::count(list.begin(), list.end(), crate.Get()), 1);

  crate->SetDamage(150.0f);
  crate->SetDamage(10.0f);
  // 100 - 150 = -50: health is not held at zero, and the second hit of 10 is ignored because the
  // crate is already empty.
  EXPECT_FLOAT_EQ(crate->Health(), -50.0f);
  EXPECT_EQ(std::count(list.begin(), list.end(), crate.Get()), 0);
  EXPECT_EQ(Plays("crate_break"), 1);
  // Half a delay must leave the crate in place; the full delay that follows makes 1.5 delays in
  // all, well past the moment of removal.
  StepSeconds(crate->DestroyDellay * 0.5f);
  EXPECT_TRUE(crate);
  StepSeconds(crate->DestroyDellay);
  EXPECT_FALSE(crate);
  EXPECT_EQ(Plays("crate_break"), 1);
}

TEST_F(DamagedPropsTest, ABarricadeLosesOnlyItsBlockingColliderAfterTheDelay) {
  DamagedProps& barricade = MakeProp("crate_barricade");
  ASSERT_FALSE(barricade.DestroyIfHealthEmpty());
  ASSERT_TRUE(barricade.DestroyOnlyBoxCollider());
  ASSERT_EQ(barricade.DestroyedBoxColliders.size(), 1u);
  // Tracks the collider apart from its prop, since here the collider has to vanish while the prop
  // stays.
  engine::Ref<engine::BoxCollider2D> blocking = barricade.DestroyedBoxColliders[0];

  // Damage equal to the health brings it to exactly 0, which already counts as empty.
  barricade.SetDamage(barricade.Health());
  StepSeconds(barricade.DestroyDellay * 0.5f);
  EXPECT_TRUE(blocking);
  StepSeconds(barricade.DestroyDellay);
  EXPECT_FALSE(blocking);
  EXPECT_EQ(barricade.GetGameObject().GetComponent<engine::BoxCollider2D>(), nullptr);
  EXPECT_NE(barricade.GetGameObject().GetComponent<engine::SpriteRenderer>(), nullptr);
  EXPECT_EQ(Shown(barricade), Sprite("crate_damaged3"));
}

TEST_F(DamagedPropsTest, AMisconfiguredViewIsReportedAndThePropRemovesItselfAfterTheDelay) {
  using View = DamagedProps::DamageViewType;
  struct Case {
    View view;
    std::vector<float> steps;
    int sprites;
    // Empty for a valid setup, in which case the prop is also expected to survive.
    std::string error;
  };
  // The first case has two thresholds for three sprites, and the second asks for an animation
  // without an animator. The third has one of each, and the last shows nothing, so its missing
  // sprite is no error.
  const std::vector<Case> cases = {
      {View::Sprite,
       {75.0f, 50.0f},
       3,
       "DamageView select DamageViewType.Animation and DamageViewType.Sprite HealthSteps.Length is not equal "
       "Sprites.Length"},
      {View::Animation, {}, 0, "DamageView select DamageViewType.Animation and Animator is null"},
      {View::Sprite, {75.0f}, 1, ""},
      {View::None, {75.0f}, 0, ""},
  };
  for (const Case& c : cases) {
    // The capture has to exist before the prop is made, because the error is logged while the prop
    // is being activated and is read before any frame runs.
    engine::LogCapture log;
    engine::Ref<engine::GameObject> prop = &PropWithView(c.view, c.steps, c.sprites);
    const std::vector<std::string> errors = log.Messages(engine::LogLevel::Error);
    EXPECT_EQ(errors, c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error}) << c.error;
    // The delay is 0.5 seconds: at 0.3 a faulty prop is still there, and at 0.6 it has gone.
    StepSeconds(0.3f);
    EXPECT_TRUE(prop) << c.error;
    StepSeconds(0.3f);
    EXPECT_EQ(static_cast<bool>(prop), c.error.empty()) << c.error;
  }
}

}  // namespace
