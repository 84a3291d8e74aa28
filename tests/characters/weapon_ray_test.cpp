// The fast ray: the near limit, what a hit damages and pushes, and the trace.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/i_damageable.h"
#include "characters/weapon_test_support.h"
#include "platform/log.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/resources/type_registry.h"
#include "world/world_effects.h"

namespace {

// Takes hits and remembers them.
class DamageRecorder : public engine::Behaviour, public game::IDamageable {
 public:
  engine::Renderer* GetRenderer() const override { return nullptr; }
  engine::Transform& GetTransform() const override { return Behaviour::GetTransform(); }
  glm::vec2 Position() const override { return glm::vec2(GetTransform().Position()); }
  float Health() const override { return 100.0f - damage; }
  void AddInDamageableObjects() override {}
  void SetDamage(float hit) override { damage += hit; }
  float damage = 0.0f;
};
[[maybe_unused]] const bool registered = engine::RegisterComponent<DamageRecorder>("TestDamageRecorder");

class WeaponRayTest : public test::WeaponTest {
 protected:
  // A rail gun floating in the air, aiming straight right without scatter,
  // with a box whose near face is `distance` to the right of the hero's
  // position. The aim point lies `aimDistance_` beyond the muzzle, at the
  // height of the arms.
  game::Character& RailGunFacing(float distance, const char* layer, bool body,
                                 nlohmann::json changes = nlohmann::json::object()) {
    changes["scatterInAirOffset"] = 0;
    game::Character& hero = ArmedHero(Weapon("RailGun", changes), true, {x_, 50.0f, 0.0f});
    x_ += 100.0f;
    const glm::vec2 pivot(hero.HandsTransform->Position());
    const float reach = glm::distance(glm::vec2(hero.GetShotStartTransform()->Position()), pivot);
    input_->aimPos = pivot + glm::vec2(reach + aimDistance_, 0.0f);
    engine::GameObject& box = engine::GameObject::Create("Box");
    box.SetLayer(runtime_->GetProject().LayerByName(layer));
    box.GetTransform().SetPosition({hero.Position().x + distance + 0.5f, hero.Position().y, 0.0f});
    if (body) {
      target_ = &box.AddComponent<engine::Rigidbody2D>();
      target_->SetGravityScale(0.0f);
      target_->SetMass(2.0f);
    }
    box.AddComponent<engine::BoxCollider2D>().SetSize({1.0f, 2.0f});
    recorder_ = &box.AddComponent<DamageRecorder>();
    Step();
    return hero;
  }
  int ActiveTraces() const {
    int active = 0;
    for (const auto& line : game::WorldEffects::Instance()->TraceLines())
      if (line && line->GetGameObject().ActiveInHierarchy()) ++active;
    return active;
  }

  float x_ = 0.0f;  // each case far from the last one's box
  float aimDistance_ = 5.0f;
  engine::Rigidbody2D* target_ = nullptr;
  DamageRecorder* recorder_ = nullptr;
};

TEST_F(WeaponRayTest, AHitAtTheMinimumDistanceOrNearerIsNoShotAtAll) {
  const struct Case {
    float distance;  // below 0 the ray starts inside the wall
    bool shot;
  } cases[] = {{0.2f, false}, {-0.2f, false}, {0.45f, true}, {3.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    game::Character& hero = RailGunFacing(c.distance, "Ground", false, {{"minDistance", 0.3}});
    const int shots = Plays("shot_railgun");
    const int traces = ActiveTraces();
    Fire();
    EXPECT_EQ(Plays("shot_railgun") - shots, c.shot ? 1 : 0);
    EXPECT_EQ(ActiveTraces() - traces, c.shot ? 1 : 0);
    EXPECT_EQ(hero.SelectedWeapon()->CartridgesInMagazine(), c.shot ? 3 : 4);
    EXPECT_EQ(hero.SelectedWeapon()->IsShooting(), c.shot);
    EXPECT_EQ(recorder_->damage, 0.0f) << "a wall is not damaged";
    Step(30);
  }
}

TEST_F(WeaponRayTest, AHitDamagesEnemiesAndPropsAndPushesThemWithAtMostThePower) {
  const float power = 8.0f;  // the rail gun's
  const struct Case {
    const char* name;
    const char* layer;
    float aimDistance;
    float push;  // the impulse
  } cases[] = {
      {"an enemy, aimed far", "Enemy", 20.0f, power},
      {"a prop, aimed far", "DynamicProps", 12.0f, power},
      // Aimed nearer than the power: the vector from the muzzle to the aim point, although the ray
      // goes on to the target.
      {"an enemy, aimed near", "Enemy", 1.5f, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    aimDistance_ = c.aimDistance;
    RailGunFacing(3.0f, c.layer, true);
    engine::LogCapture log;
    Fire();
    EXPECT_FLOAT_EQ(recorder_->damage, Item("RailGun")->DamageBullet());
    EXPECT_NEAR(target_->Velocity().x, c.push / 2.0f, 1e-3f);
    EXPECT_NEAR(target_->Velocity().y, 0.0f, 1e-3f);
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
  }
}

TEST_F(WeaponRayTest, ADynamicPropWithoutABodyIsDamagedAndReported) {
  RailGunFacing(3.0f, "DynamicProps", false);
  engine::LogCapture log;
  Fire();
  EXPECT_EQ(log.Messages(engine::LogLevel::Error), std::vector<std::string>{"DynamicProp without rigidBody2D"});
  EXPECT_FLOAT_EQ(recorder_->damage, Item("RailGun")->DamageBullet());
  EXPECT_EQ(Plays("shot_railgun"), 1) << "the shot goes on";
}

}  // namespace
