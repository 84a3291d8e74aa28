// Kill zones, health pickups and the level exit.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/battle_entity.h"
#include "characters/character.h"
#include "flow/in_game_menu.h"
#include "platform/audio/audio_clip.h"
#include "platform/objects/game_object.h"
#include "platform/objects/object.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/particle_system.h"
#include "world/death_trigger.h"
#include "world/end_level_zone_trigger.h"
#include "world/health_loot.h"
#include "world/props_test_support.h"

namespace {

// Gives each test a fresh battle entity and ground to stand on. The exit test reads IsGameOver
// from that entity, so it is started before any zone or character exists.
class LevelTriggersTest : public test::PropsTest {
 protected:
  LevelTriggersTest() {
    game::BattleEntity::StartNew();
    Ground(0.0f, 0.0f, 20.0f);
  }

  // Standing on the ground away from everything, then put at `at`.
  game::Character& HeroWalkingTo(glm::vec2 at, const std::string& layer = "Player") {
    // The hero first spends two steps at x = -6, clear of the zone, and is then moved in. The
    // contact therefore comes from entering the zone, not from being created inside it.
    game::Character& hero = Hero({-6.0f, 0.02f, 0.0f});
    hero.GetGameObject().SetLayer(Layer(layer));
    Step(2);
    MoveTo(hero.GetGameObject(), at);
    Step(2);
    return hero;
  }
  // A body of `layer` that is not damageable and has no character.
  engine::GameObject& PlainBoxAt(glm::vec2 at, const std::string& layer) {
    // The box gets its layer before its body and collider, so its first contact already counts
    // under that layer.
    engine::GameObject& box = engine::GameObject::Create("Box");
    box.SetLayer(Layer(layer));
    box.GetTransform().SetPosition({at, 0.0f});
    box.AddComponent<engine::Rigidbody2D>();
    box.AddComponent<engine::BoxCollider2D>().SetSize({0.3f, 0.3f});
    Step(3);
    return box;
  }
};

TEST_F(LevelTriggersTest, AKillZoneEmptiesTheVictimAndMovesItsEffectByTheChosenAxes) {
  struct Case {
    bool byX;
    bool byY;
    // Where the effect should end up: a chosen axis takes the victim's coordinate, the other keeps
    // the effect's own. {true, false} gives x = 2.3 from the victim and y = 0.15 from the effect.
    glm::vec2 effect;
  };
  // The zone stands at (2, 0) with its effect at (2, 0.15); the victim comes in at (2.3, 0.02).
  const std::vector<Case> cases = {{true, true, {2.3f, 0.02f}},
                                   {true, false, {2.3f, 0.15f}},
                                   {false, true, {2.0f, 0.02f}},
                                   {false, false, {2.0f, 0.15f}}};
  // Play counts run on through all the cases, so the expected total rises by one with each victim:
  // 1, 2, 3, 4.
  int deaths = 0;
  for (const Case& c : cases) {
    engine::GameObject& zone = Place("templates/props/kill_zone.json", {2.0f, 0.0f});
    auto& trigger = *zone.GetComponent<game::DeathTrigger>();
    trigger.SetEffectPositionByX = c.byX;
    trigger.SetEffectPositionByY = c.byY;
    game::Character& hero = HeroWalkingTo({2.3f, 0.02f});
    EXPECT_TRUE(hero.IsDead()) << c.byX << c.byY;
    EXPECT_LE(hero.Health(), 0.0f);
    const glm::vec3 effect = trigger.CollidedEffect->GetTransform().Position();
    // The tolerance leaves room for the body to shift a little during the steps, yet still tells
    // the outcomes apart: they differ by 0.3 in x and 0.13 in y.
    EXPECT_NEAR(effect.x, c.effect.x, 0.03f) << c.byX << c.byY;
    EXPECT_NEAR(effect.y, c.effect.y, 0.03f) << c.byX << c.byY;
    EXPECT_TRUE(trigger.CollidedEffect->IsEmitting());
    EXPECT_EQ(Plays(trigger.CollidedSound.Clip->Name()), ++deaths) << "one sound per victim, not per collider";
    // A zone left behind would meet the next hero too and upset the sound count.
    engine::Destroy(zone);
    engine::Destroy(hero.GetGameObject());
    Step();
  }
}

TEST_F(LevelTriggersTest, AKillZoneEnteredByWhatCannotBeDamagedDoesNothing) {
  engine::GameObject& zone = Place("templates/props/kill_zone.json", {2.0f, 0.0f});
  const game::DeathTrigger& trigger = *zone.GetComponent<game::DeathTrigger>();
  // The box is on the player's layer, so a refusal here comes from its lack of anything to damage.
  PlainBoxAt({2.2f, 0.2f}, "Player");
  EXPECT_FALSE(trigger.CollidedEffect->IsEmitting());
  EXPECT_EQ(Plays("death"), 0);
}

TEST_F(LevelTriggersTest, AHealthPickupHealsOnlyACharacterOfItsMaskAndOnlyOnce) {
  struct Case {
    std::string layer;
    bool taken;
  };
  for (const Case& c : std::vector<Case>{{"Player", true}, {"Enemy", false}}) {
    engine::Ref<engine::GameObject> pickup = &Place("templates/props/health.json", {1.0f, 0.0f});
    // Read before the contact, since a taken pickup is destroyed along with this component.
    const float heal = pickup->GetComponent<game::HealthLoot>()->Health;
    game::Character& hero = Hero({-6.0f, 0.02f, 0.0f});
    hero.GetGameObject().SetLayer(Layer(c.layer));
    hero.SetDamage(50.0f);
    const float before = hero.Health();
    const int sounds = Plays("pickup_health");
    MoveTo(hero.GetGameObject(), {1.0f, 0.02f});
    // Three steps with the hero in place: a second heal, from a later frame or another collider,
    // would break the exact health and the single sound expected below.
    Step(3);
    EXPECT_FLOAT_EQ(hero.Health(), c.taken ? before + heal : before) << c.layer;
    EXPECT_EQ(static_cast<bool>(pickup), !c.taken) << c.layer;
    EXPECT_EQ(Plays("pickup_health") - sounds, c.taken ? 1 : 0) << c.layer;
    // Only the refused pickup is still there to remove; after the player's turn the reference is
    // empty.
    if (pickup) engine::Destroy(*pickup);
    engine::Destroy(hero.GetGameObject());
    Step();
  }
}

TEST_F(LevelTriggersTest, AHealthPickupTouchedByABodyWithoutACharacterStays) {
  engine::Ref<engine::GameObject> pickup = &Place("templates/props/health.json", {1.0f, 0.0f});
  PlainBoxAt({1.0f, 0.2f}, "Player");
  EXPECT_TRUE(pickup);
  EXPECT_EQ(Plays("pickup_health"), 0);
}

TEST_F(LevelTriggersTest, TheExitEndsTheLevelForTheLayersOfItsFilterOnly) {
  engine::GameObject& menuObject = engine::GameObject::Create("Menu");
  // The menu stays inactive until HolderMenu is set, so it is never active without its holder.
  menuObject.SetActive(false);
  engine::GameObject& holder = engine::GameObject::Create("Holder", &menuObject.GetTransform());
  menuObject.AddComponent<game::InGameMenu>().HolderMenu = &holder;
  menuObject.SetActive(true);
  Place("templates/props/exit_zone.json", {3.0f, 0.0f});

  // The enemy has to go first: once the player has set IsGameOver, the flag could no longer show
  // that an enemy is ignored.
  HeroWalkingTo({3.0f, 0.02f}, "Enemy");
  EXPECT_FALSE(game::BattleEntity::Instance()->IsGameOver);
  HeroWalkingTo({3.0f, 0.02f}, "Player");
  EXPECT_TRUE(game::BattleEntity::Instance()->IsGameOver);
}

}  // namespace
