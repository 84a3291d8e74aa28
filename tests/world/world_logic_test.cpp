// The projectile pools, bullet and grenade hits, and the explosion rule, over
// the game's own projectile templates and layers.
#include "world/world_logic.h"

#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "characters/character_test_support.h"
#include "characters/i_damageable.h"
#include "core/b.h"
#include "core/layers_settings.h"
#include "platform/log.h"
#include "platform/objects/instantiate.h"
#include "platform/objects/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/render/trail_renderer.h"
#include "platform/scenes/project_settings.h"
#include "support/runtime_fixture.h"
#include "world/world_effects.h"

namespace {

using game::Bullet;
using game::Grenade;
using game::WorldEffects;
using game::WorldLogic;

// Takes damage and remembers every hit; `onDamage` lets a test react to one.
class DamageRecorder : public engine::Behaviour, public game::IDamageable {
 public:
  // The recorder has no renderer to offer, so code under test that asks for one gets null.
  engine::Renderer* GetRenderer() const override { return nullptr; }
  // Both bases offer a GetTransform, so the interface's one is answered with Behaviour's. The
  // qualification matters: a plain GetTransform() would call this override again without end.
  engine::Transform& GetTransform() const override { return Behaviour::GetTransform(); }
  glm::vec2 Position() const override { return glm::vec2(GetTransform().Position()); }
  // Health is constant, so a target takes hit after hit without ever counting as dead.
  float Health() const override { return 100.0f; }
  void AddInDamageableObjects() override {}
  void SetDamage(float damage) override {
    damages.push_back(damage);
    // The hit is stored before the callback runs, so a callback that causes further damage finds
    // this one already in the list. The test for an empty function is needed because calling one
    // throws.
    if (onDamage) onDamage();
  }

  std::vector<float> damages;
  std::function<void()> onDamage;
};

template <class T>
int ActiveCount(const std::vector<engine::Ref<T>>& pool) {
  int active = 0;
  for (const auto& item : pool) active += item->GetGameObject().ActiveSelf() ? 1 : 0;
  return active;
}

// Returns positions in pool order, which lets a test tell which projectile was handed out and not
// just how many are flying.
template <class T>
std::vector<int> ActiveIndices(const std::vector<engine::Ref<T>>& pool) {
  std::vector<int> indices;
  for (std::size_t i = 0; i < pool.size(); ++i)
    if (pool[i]->GetGameObject().ActiveSelf()) indices.push_back(static_cast<int>(i));
  return indices;
}

bool Active(const engine::Component& component) { return component.GetGameObject().ActiveSelf(); }

// The projectile of `pool` that `fire` launched.
template <class T>
const T& Fired(const std::vector<engine::Ref<T>>& pool, const std::function<void()>& fire) {
  // Remembers who was flying before the shot by address rather than by index. The pool is walked
  // afresh after `fire`, so a projectile that was added by growing the pool is found too.
  std::set<const T*> flying;
  for (const auto& item : pool)
    if (Active(*item)) flying.insert(item.Get());
  fire();
  for (const auto& item : pool)
    if (Active(*item) && !flying.contains(item.Get())) return *item;
  // A reference has to be returned even when the shot failed, so the failure is recorded and the
  // first item stands in. The pool must therefore not be empty.
  ADD_FAILURE() << "nothing was launched";
  return *pool.front();
}

// A camera over x -8.9..8.9 and y -5..5, the shipped sound controller, effects
// and projectile owner; frames of 1/16 s, so that times add up exactly.
class WorldLogicTest : public test::GameContentTest {
 protected:
  // Far beyond the right edge at 8.9, so shots that start one or two units to the left of it are
  // off screen as well.
  static constexpr float kOffScreenX = 30.0f;

  WorldLogicTest() {
    frameSeconds_ = 1.0f / 16.0f;
    engine::GameObject& camera = engine::GameObject::Create("Camera");
    camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<engine::Camera>();
    Make("templates/sound_controller.json");
    effects_ = Make("templates/world_effects.json").GetComponent<WorldEffects>();
    // The projectile owner is made after the effects; the pool test checks that it holds this very
    // WorldEffects.
    logic_ = Make("templates/world_logic.json").GetComponent<WorldLogic>();
  }

  engine::GameObject& Make(const std::string& path) {
    return engine::Instantiate(*runtime_->GetResources().LoadTemplate(path));
  }
  int Layer(const char* name) const { return runtime_->GetProject().LayerByName(name); }
  engine::LayerMask Mask(const std::vector<const char*>& names) const {
    engine::LayerMask mask;
    // Each layer number becomes a bit: layers 3 and 5 would give 8 | 32 = 40. The names must be
    // layers of the project, since the number is used as a shift count.
    for (const char* name : names) mask.value |= 1u << static_cast<unsigned>(Layer(name));
    return mask;
  }

  // A weightless box of mass 1 that records its damage; a second box above it when asked.
  DamageRecorder& Target(glm::vec2 at, const char* layer = "Enemy", bool kinematic = false, bool twoColliders = false) {
    engine::GameObject& object = engine::GameObject::Create("Target");
    object.SetLayer(Layer(layer));
    object.GetTransform().SetPosition(glm::vec3(at, 0.0f));
    auto& body = object.AddComponent<engine::Rigidbody2D>();
    // Without gravity a target stays where it was put, and any velocity read later comes from a
    // hit alone. With mass 1 an impulse of 3 shows up as a velocity of 3.
    body.SetGravityScale(0.0f);
    body.SetKinematic(kinematic);
    object.AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
    if (twoColliders) {
      // Both boxes belong to one body, so a blast from below or above can reach the same object
      // through two colliders.
      auto& upper = object.AddComponent<engine::BoxCollider2D>();
      upper.SetSize({0.5f, 0.2f});
      upper.SetOffset({0.0f, 0.3f});
    }
    return object.AddComponent<DamageRecorder>();
  }
  static glm::vec2 VelocityOf(const DamageRecorder& target) {
    return target.GetGameObject().GetComponent<engine::Rigidbody2D>()->Velocity();
  }

  int Plays(const std::string& clip) const {
    const auto& counts = runtime_->GetAudio().PlayCounts();
    const auto it = counts.find(clip);
    // A clip that has not been played yet has no entry and counts as zero. The counts add up over
    // a test, so a test with several cases compares against a value taken beforehand.
    return it == counts.end() ? 0 : it->second;
  }

  WorldEffects* effects_ = nullptr;
  WorldLogic* logic_ = nullptr;
};

TEST_F(WorldLogicTest, PoolsAreBuiltInOrderAsInactiveChildrenOfTheOwner) {
  ASSERT_EQ(logic_->Bullets().size(), 20u);
  ASSERT_EQ(logic_->RayBullets().size(), 20u);
  ASSERT_EQ(logic_->Grenades().size(), 10u);
  // The children are expected in the order bullets 0 to 19, ray bullets 20 to 39, grenades 40 to
  // 49.
  std::vector<const engine::GameObject*> expected;
  for (const auto* pool : {&logic_->Bullets(), &logic_->RayBullets()})
    for (const auto& bullet : *pool) expected.push_back(&bullet->GetGameObject());
  for (const auto& grenade : logic_->Grenades()) expected.push_back(&grenade->GetGameObject());
  const engine::GameObject& owner = logic_->GetGameObject();
  // Fatal on purpose, because the loop below indexes the children by the expected count.
  ASSERT_EQ(owner.ChildCount(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(&owner.Child(i), expected[i]) << i;
    EXPECT_FALSE(owner.Child(i).ActiveSelf()) << i;
  }
  // Both pools hold the same Bullet class; what sets them apart here is the kind of spark each one
  // shows.
  EXPECT_EQ(logic_->Bullets()[0]->SparkType, game::SparkType::DefaultSpark);
  EXPECT_EQ(logic_->RayBullets()[0]->SparkType, game::SparkType::RaySpark);
  EXPECT_EQ(logic_->Effects(), effects_);
}

TEST_F(WorldLogicTest, ProjectilesTouchEveryLayerAWeaponMaskCanNameButNotEachOther) {
  const game::LayersSettings* layers = game::B::Layers();
  ASSERT_NE(layers, nullptr);
  // The union of the masks and prop layers in the game's settings. A layer missing from a
  // projectile's collision row could be named in a weapon's mask and still never be hit.
  const engine::LayerMask named{layers->BulletCollidedMask().value | layers->AlliesMask().value |
                                layers->EnemyMask().value | layers->GroundMask().value |
                                layers->DynamicPropLayer().value};
  const engine::ProjectSettings& project = runtime_->GetProject();
  const std::vector<const engine::GameObject*> projectiles = {&logic_->Bullets()[0]->GetGameObject(),
                                                              &logic_->RayBullets()[0]->GetGameObject(),
                                                              &logic_->Grenades()[0]->GetGameObject()};
  for (const engine::GameObject* projectile : projectiles) {
    SCOPED_TRACE(projectile->Name());
    for (int layer = 0; layer < engine::GameObject::kLayerCount; ++layer)
      if (named.Contains(layer)) {
        EXPECT_TRUE(project.LayersCollide(projectile->Layer(), layer)) << layer;
      }
    // The inner loop includes the projectile itself, so two bullets of the same layer are covered
    // as well as a bullet and a grenade.
    for (const engine::GameObject* other : projectiles)
      EXPECT_FALSE(project.LayersCollide(projectile->Layer(), other->Layer())) << other->Name();
  }
}

TEST_F(WorldLogicTest, APoolHandsOutItsLastFreeProjectileAndGrowsByOneOnlyWhenDry) {
  // With the default mask, the one Mask() starts from before it adds layers, no shot can end by a
  // hit, so only the life time returns it to the pool.
  const engine::LayerMask nothing;
  const struct Case {
    const char* name;
    std::function<void(WorldLogic&)> fire;
    std::function<std::vector<int>(const WorldLogic&)> active;
    std::function<std::size_t(const WorldLogic&)> size;
    std::size_t made;
  } cases[] = {
      {"bullet",
       [&](WorldLogic& l) {
         l.CreateBullet({0, 0}, {0, 1}, 4, 1, 1, 0.5f, nothing);
       },
       [](const WorldLogic& l) { return ActiveIndices(l.Bullets()); },
       [](const WorldLogic& l) { return l.Bullets().size(); }, 20},
      {"ray bullet",
       [&](WorldLogic& l) {
         l.CreateRayBullet({0, 0}, {0, 1}, 4, 1, 1, 0.5f, nothing, {1, 0, 0, 1});
       },
       [](const WorldLogic& l) { return ActiveIndices(l.RayBullets()); },
       [](const WorldLogic& l) { return l.RayBullets().size(); }, 20},
      {"grenade",
       [&](WorldLogic& l) {
         l.CreateGrenade({0, 0}, {0, 1}, 4, 1, 1, 0.5f, nothing);
       },
       [](const WorldLogic& l) { return ActiveIndices(l.Grenades()); },
       [](const WorldLogic& l) { return l.Grenades().size(); }, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t children = logic_->GetGameObject().ChildCount();
    c.fire(*logic_);
    // The search for a free projectile starts at the end: the first shot takes index 19 of 20, or
    // 9 of 10 for grenades.
    EXPECT_EQ(c.active(*logic_), std::vector<int>{static_cast<int>(c.made) - 1});
    // Together with the first shot this makes exactly `made` shots, so each projectile is in
    // flight and the next shot finds none free.
    for (std::size_t i = 1; i < c.made; ++i) c.fire(*logic_);
    EXPECT_EQ(c.size(*logic_), c.made) << "a pool that suffices makes nothing";
    c.fire(*logic_);
    EXPECT_EQ(c.size(*logic_), c.made + 1);
    EXPECT_EQ(logic_->GetGameObject().ChildCount(), children + 1) << "the new one is a child of the owner";
    EXPECT_EQ(c.active(*logic_).size(), c.made + 1);

    Step(8);  // 0.5 s: every life time is over
    EXPECT_TRUE(c.active(*logic_).empty());
    // The bound is inclusive: a pool built with 20 now has 21, and 21 shots have to fit without
    // another one being made.
    for (std::size_t i = 0; i <= c.made; ++i) c.fire(*logic_);
    EXPECT_EQ(c.size(*logic_), c.made + 1) << "the grown pool serves as many again";
    Step(8);
  }
}

TEST_F(WorldLogicTest, ABulletThatHitsNothingFliesStraightAndGoesAfterExactlyItsLifeTimeWithoutASpark) {
  const engine::LayerMask mask = Mask({"Enemy", "Ground"});
  logic_->CreateBullet({-3.0f, 1.0f}, {0.6f, 0.8f}, 5.0f, 2.0f, 3.0f, 0.5f, mask);
  // The last element is the one just launched, because a pool with nothing in flight hands out its
  // last item first.
  const Bullet& bullet = *logic_->Bullets().back();
  ASSERT_TRUE(Active(bullet));
  EXPECT_EQ(glm::vec2(bullet.GetTransform().Position()), glm::vec2(-3.0f, 1.0f));
  // Velocity is direction times speed: (0.6, 0.8) x 5 = (3, 4).
  EXPECT_NEAR(bullet.RB->Velocity().x, 3.0f, 1e-5f);
  EXPECT_NEAR(bullet.RB->Velocity().y, 4.0f, 1e-5f);
  EXPECT_EQ(bullet.Direction(), glm::vec2(0.6f, 0.8f));
  EXPECT_EQ(bullet.PowerBullet(), 2.0f);
  EXPECT_EQ(bullet.DamageBullet(), 3.0f);
  EXPECT_EQ(bullet.CollidedMask(), mask);
  // The trail must be empty at launch, or it would draw a line from wherever the pooled bullet was
  // before.
  EXPECT_EQ(bullet.Trail->PositionCount(), 0);

  // One frame short of the life time, so this step and the next pin its end to a single frame.
  Step(7);  // 0.4375 s
  ASSERT_TRUE(Active(bullet));
  const glm::vec2 travelled = glm::vec2(bullet.GetTransform().Position()) - glm::vec2(-3.0f, 1.0f);
  EXPECT_NEAR(travelled.y / travelled.x, 0.8f / 0.6f, 1e-3f);
  EXPECT_NEAR(bullet.RB->Velocity().y, 4.0f, 1e-4f) << "no gravity, no drag";
  Step();  // 0.5 s
  EXPECT_FALSE(Active(bullet));
  EXPECT_EQ(ActiveCount(effects_->Sparks()), 0);
  // Any of the three clips may accompany a spark, so all of them are summed.
  EXPECT_EQ(Plays("spark1") + Plays("spark2") + Plays("spark3"), 0);
}

TEST_F(WorldLogicTest, ABulletHitsOnlyItsMaskAndShowsASparkOnlyOnScreen) {
  const struct Case {
    const char* name;
    bool ray;
    const char* layer;
    float x;
    std::vector<const char*> mask;
    bool hits;
    int defaultSparks;
    int raySparks;
  } cases[] = {
      {"outside its mask", false, "Enemy", 0.0f, {"Ground", "Player"}, false, 0, 0},
      {"an enemy on screen", false, "Enemy", 0.0f, {"Ground", "Enemy"}, true, 1, 0},
      {"a player on screen", false, "Player", 0.0f, {"Ground", "Player"}, true, 1, 0},
      {"a prop off screen", false, "DynamicProps", kOffScreenX, {"DynamicProps"}, true, 0, 0},
      {"a ray bullet on screen", true, "Enemy", 0.0f, {"Enemy"}, true, 0, 1},
  };
  // Each case gets a lane of its own, at y -2.5, -1, 0.5, 2 and 3.5. That keeps targets of earlier
  // cases out of the way, and as all lanes are within the camera's height, x alone decides what is
  // on screen.
  float lane = -4.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lane += 1.5f;
    DamageRecorder& target = Target({c.x, lane}, c.layer);
    // Taken before the shot, so that the checks below see only the sparks this case adds.
    const int sparksBefore = ActiveCount(effects_->Sparks());
    const int raySparksBefore = ActiveCount(effects_->RaySparks());
    const glm::vec2 start(c.x - 2.0f, lane);
    const Bullet& bullet = Fired(c.ray ? logic_->RayBullets() : logic_->Bullets(), [&] {
      if (c.ray)
        logic_->CreateRayBullet(start, {1.0f, 0.0f}, 8.0f, 3.0f, 7.0f, 1.0f, Mask(c.mask), {0, 1, 0, 1});
      else
        logic_->CreateBullet(start, {1.0f, 0.0f}, 8.0f, 3.0f, 7.0f, 1.0f, Mask(c.mask));
    });
    // The bullet starts 2 units before the target and covers 8 x 0.5 = 4, so an unhindered one
    // ends about 2 units behind it.
    Step(8);  // 0.5 s: at 8 m/s well past the target

    EXPECT_EQ(Active(bullet), !c.hits);
    EXPECT_EQ(target.damages, c.hits ? std::vector<float>{7.0f} : std::vector<float>{});
    const glm::vec2 velocity = VelocityOf(target);
    EXPECT_NEAR(velocity.x, c.hits ? 3.0f : 0.0f, 1e-4f) << "pushed by Direction x PowerBullet";
    EXPECT_NEAR(velocity.y, 0.0f, 1e-4f);
    if (!c.hits) {
      EXPECT_GT(bullet.GetTransform().Position().x, c.x + 1.0f) << "flew on through";
    }
    EXPECT_EQ(ActiveCount(effects_->Sparks()) - sparksBefore, c.defaultSparks);
    EXPECT_EQ(ActiveCount(effects_->RaySparks()) - raySparksBefore, c.raySparks);
    // One more second also outlasts the bullet that missed: its life time of 1 s ends within the
    // 1.5 s a case takes.
    Step(16);  // every spark hidden again
  }
}

TEST_F(WorldLogicTest, ARayBulletTakesItsColourUnlessItIsTransparentBlack) {
  // The colours are read from the loaded template itself, so the test does not depend on which
  // colours it holds.
  const auto* source = runtime_->GetResources().LoadTemplate("templates/projectiles/ray_bullet.json");
  const engine::TrailRenderer& templateTrail = *source->Root().GetComponent<engine::TrailRenderer>();
  const engine::Color green{0.2f, 1.0f, 0.4f, 1.0f};
  logic_->CreateRayBullet({0, 0}, {0, 1}, 4, 1, 1, 1, {}, green);
  // Index 19 is taken first; no frame passes in between, so it is still flying and the second shot
  // below gets 18.
  const engine::TrailRenderer& coloured = *logic_->RayBullets()[19]->Trail;
  EXPECT_EQ(coloured.startColor, green);
  EXPECT_EQ(coloured.endColor, green);

  // All four channels are zero, alpha included; this value stands for "no colour given" and leaves
  // the template's own colours in place.
  logic_->CreateRayBullet({1, 0}, {0, 1}, 4, 1, 1, 1, {}, {0.0f, 0.0f, 0.0f, 0.0f});
  const engine::TrailRenderer& plain = *logic_->RayBullets()[18]->Trail;
  EXPECT_EQ(plain.startColor, templateTrail.startColor);
  EXPECT_EQ(plain.endColor, templateTrail.endColor);
}

TEST_F(WorldLogicTest, ALifeTimerOfAnEarlierFlightNeverCutsALaterOneShort) {
  Ground(2.0f, 0.5f, 0.5f);  // a pillar in the first flight's way, hit after about 0.2 s
  logic_->CreateBullet({0.0f, 0.0f}, {1.0f, 0.0f}, 8.0f, 0.0f, 0.0f, 1.0f, Mask({"Ground"}));
  const Bullet& bullet = *logic_->Bullets().back();
  Step(8);  // 0.5 s
  ASSERT_FALSE(Active(bullet)) << "stopped by the pillar";

  // Launched at 0.5 s, away from the pillar and straight up, so nothing but a timer can end this
  // flight. A timer left from the first flight would fire at 1.0 s, the flight's own at 1.5 s.
  logic_->CreateBullet({-5.0f, 0.0f}, {0.0f, 1.0f}, 1.0f, 0.0f, 0.0f, 1.0f, Mask({"Ground"}));
  ASSERT_EQ(&bullet, logic_->Bullets().back().Get()) << "the same pooled bullet flies again";
  Step(9);  // 1.0625 s: the first flight's timer would have ended by now
  EXPECT_TRUE(Active(bullet));
  Step(6);  // 1.4375 s
  EXPECT_TRUE(Active(bullet));
  Step();  // 1.5 s: the second flight's own life time is over
  EXPECT_FALSE(Active(bullet));
}

TEST_F(WorldLogicTest, AGrenadeHittingATargetDamagesItTwiceAndShowsTwoExplosionsOnlyOnScreen) {
  const struct Case {
    const char* name;
    float x;
    // Off screen one explosion is still shown: the effect of the direct hit depends on the camera,
    // that of the blast does not.
    int explosions;
  } cases[] = {
      {"on screen", 2.0f, 2},
      {"off screen", kOffScreenX, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DamageRecorder& target = Target({c.x, 0.0f});
    const int explosionsBefore = ActiveCount(effects_->Explosions());
    const int playsBefore = Plays("explosion1");
    const Grenade& grenade = Fired(logic_->Grenades(), [&] {
      // The fuse of 2 s is far longer than the 0.375 s stepped below, so only the hit can set the
      // grenade off.
      logic_->CreateGrenade({c.x - 1.5f, 0.0f}, {1.0f, 0.0f}, 8.0f, 2.0f, 4.0f, 2.0f, Mask({"Enemy", "Ground"}));
    });
    Step(6);  // 0.375 s

    EXPECT_FALSE(Active(grenade));
    EXPECT_EQ(target.damages, (std::vector<float>{4.0f, 4.0f})) << "the direct hit, then the blast";
    // Just a lower bound, because the grenade drops a little on its way and the push is then not
    // purely along x.
    EXPECT_GT(VelocityOf(target).x, 1.0f) << "pushed away by the blast";
    EXPECT_EQ(ActiveCount(effects_->Explosions()) - explosionsBefore, c.explosions);
    EXPECT_EQ(Plays("explosion1") - playsBefore, c.explosions);
    // Gives the effects time to end; one that ended during the next case would lower the
    // difference measured there.
    Step(20);
  }
}

TEST_F(WorldLogicTest, AGrenadeThatMeetsNothingOfItsMaskVanishesAtTheEndOfItsFuseWithoutExploding) {
  DamageRecorder& bystander = Target({-1.0f, 0.0f}, "Player");  // in the way, not in the mask
  // The bystander is 1 unit away, reached in about 0.2 s at speed 5, so the bounce falls well
  // within the seven frames before the fuse ends.
  logic_->CreateGrenade({-2.0f, 0.0f}, {1.0f, 0.0f}, 5.0f, 2.0f, 4.0f, 0.5f, Mask({"Enemy"}));
  const Grenade& grenade = *logic_->Grenades().back();
  EXPECT_NEAR(grenade.RB->Velocity().x, 5.0f, 1e-5f) << "thrown by an impulse on a body of mass 1";
  EXPECT_NEAR(grenade.RB->Velocity().y, 0.0f, 1e-5f);
  EXPECT_EQ(grenade.PowerGrenade(), 2.0f);
  EXPECT_EQ(grenade.DamageGrenade(), 4.0f);
  Step(7);
  ASSERT_TRUE(Active(grenade));
  EXPECT_LT(grenade.RB->Velocity().x, 5.0f) << "bounced off the bystander";
  EXPECT_LT(grenade.RB->Velocity().y, 0.0f) << "falling under gravity";
  Step();  // 0.5 s
  EXPECT_FALSE(Active(grenade));
  EXPECT_EQ(ActiveCount(effects_->Explosions()), 0);
  EXPECT_EQ(Plays("explosion1"), 0);
  EXPECT_TRUE(bystander.damages.empty());

  // Taken again, it starts from rest rather than with the velocity it was left with.
  logic_->CreateGrenade({0.0f, 3.0f}, {-1.0f, 0.0f}, 2.0f, 2.0f, 4.0f, 0.5f, Mask({"Enemy"}));
  ASSERT_EQ(&grenade, logic_->Grenades().back().Get());
  // An impulse adds to the velocity a body already has: a leftover of (3, -4) would show here as
  // (1, -4).
  EXPECT_NEAR(grenade.RB->Velocity().x, -2.0f, 1e-5f);
  EXPECT_NEAR(grenade.RB->Velocity().y, 0.0f, 1e-5f);
}

TEST_F(WorldLogicTest, AGrenadeWhoseMaskLeavesOutTheGroundBouncesOnIt) {
  Ground(0.0f, 0.0f, 10.0f);
  // Thrown down from y 1 at speed 3, it meets the ground within a third of a second, and the 3 s
  // fuse outlasts the test.
  logic_->CreateGrenade({0.0f, 1.0f}, {0.0f, -1.0f}, 3.0f, 2.0f, 4.0f, 3.0f, Mask({"Enemy"}));
  const Grenade& grenade = *logic_->Grenades().back();
  Step(16);  // 1 s
  EXPECT_TRUE(Active(grenade));
  // Still above the surface, so the ground stopped it physically although the mask does not name
  // it.
  EXPECT_GT(grenade.GetTransform().Position().y, 0.0f);
}

// An object counts once however many of its colliders the blast reaches.
TEST_F(WorldLogicTest, AnExplosionReachesEachObjectOfItsMaskInTheCircleOnceExceptWhatSitsAtTheCentre) {
  // The blast has radius 1.5, power 2 and damage 5. The push has full strength at any distance: a
  // target at x 0.6 gets velocity 2, not a share of it. At the exact centre there is no direction
  // to push in. The last target is about 1.13 away, inside the circle, so only the mask spares it.
  const struct Case {
    const char* name;
    glm::vec2 at;
    const char* layer;
    bool kinematic;
    bool twoColliders;
    std::vector<float> damages;
    glm::vec2 velocity;
  } cases[] = {
      {"at the centre", {0.0f, 0.0f}, "Enemy", false, false, {}, {0.0f, 0.0f}},
      {"near the centre", {0.6f, 0.0f}, "Enemy", false, false, {5.0f}, {2.0f, 0.0f}},
      {"near the rim, no fall-off", {0.0f, -1.4f}, "Enemy", false, false, {5.0f}, {0.0f, -2.0f}},
      {"kinematic", {-1.0f, 0.0f}, "Enemy", true, false, {5.0f}, {0.0f, 0.0f}},
      {"two colliders", {0.0f, 0.9f}, "Enemy", false, true, {5.0f}, {0.0f, 2.0f}},
      {"outside the circle", {2.5f, 0.0f}, "Enemy", false, false, {}, {0.0f, 0.0f}},
      {"outside the mask", {0.8f, 0.8f}, "Player", false, false, {}, {0.0f, 0.0f}},
  };
  std::vector<DamageRecorder*> targets;
  // All targets stand at once and one blast serves every case; `targets` runs parallel to `cases`,
  // so one index fits both.
  for (const Case& c : cases) targets.push_back(&Target(c.at, c.layer, c.kinematic, c.twoColliders));
  Step();

  // The checks follow without a step: damage and push are applied within the call itself.
  logic_->CreateExplosion({0.0f, 0.0f}, 1.5f, 2.0f, 5.0f, Mask({"Enemy"}), false);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(targets[i]->damages, cases[i].damages);
    EXPECT_NEAR(VelocityOf(*targets[i]).x, cases[i].velocity.x, 1e-4f);
    EXPECT_NEAR(VelocityOf(*targets[i]).y, cases[i].velocity.y, 1e-4f);
  }
  EXPECT_EQ(ActiveCount(effects_->Explosions()), 0) << "asked for no effect";
  // Without the last argument the effect is shown, even though (20, 20) is outside the camera's
  // view.
  logic_->CreateExplosion({20.0f, 20.0f}, 1.5f, 2.0f, 5.0f, Mask({"Enemy"}));
  EXPECT_EQ(ActiveCount(effects_->Explosions()), 1);
}

TEST_F(WorldLogicTest, AnExplosionSetOffByItsOwnDamageStillReachesEverythingInItsCircle) {
  // Each target of the first blast sets off a second one far away, while the
  // first is still going through what it found; the second finds more than
  // the first has gone through yet.
  std::vector<DamageRecorder*> near;
  // No callback is set on these, so the chain stops after the second blast.
  std::vector<DamageRecorder*> far;
  for (const float x : {-0.8f, 0.0f, 0.8f}) {
    near.push_back(&Target({x, 0.0f}));
    far.push_back(&Target({x + 20.0f, 0.0f}));
  }
  Step();
  for (DamageRecorder* target : near)
    target->onDamage = [this] { logic_->CreateExplosion({20.0f, 0.6f}, 1.5f, 1.0f, 2.0f, Mask({"Enemy"}), false); };

  // The centre is 0.6 above the row because a target exactly at the centre would be passed over.
  // The outer targets are then sqrt(0.64 + 0.36) = 1 away, inside the radius of 1.5.
  logic_->CreateExplosion({0.0f, 0.6f}, 1.5f, 1.0f, 5.0f, Mask({"Enemy"}), false);
  for (std::size_t i = 0; i < near.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(near[i]->damages, std::vector<float>{5.0f});
    // Three near targets set off three second blasts, and each of those reaches all three far
    // targets with damage 2.
    EXPECT_EQ(far[i]->damages, (std::vector<float>{2.0f, 2.0f, 2.0f}));
  }
}

// Over the test content, whose resource settings name no projectile templates.
class WorldLogicWithoutTemplatesTest : public test::RuntimeTest {};

TEST_F(WorldLogicWithoutTemplatesTest, MissingTemplatesAreReportedOnceEachAndNothingIsFired) {
  // Has to exist before the component is added, since the errors are logged while it is being
  // added, with no frame in between.
  engine::LogCapture log;
  WorldLogic& logic = engine::GameObject::Create("WorldLogic").AddComponent<WorldLogic>();
  EXPECT_EQ(log.Messages(engine::LogLevel::Error),
            (std::vector<std::string>{"WorldLogic: ResourceSettings' bulletTemplate is missing or has no Bullet on its "
                                      "root; those projectiles are not fired",
                                      "WorldLogic: ResourceSettings' rayBulletTemplate is missing or has no Bullet on "
                                      "its root; those projectiles are not fired",
                                      "WorldLogic: ResourceSettings' grenadeTemplate is missing or has no Grenade on "
                                      "its root; those projectiles are not fired"}));
  // Cleared so that the last check covers only the three calls below, which must neither fire nor
  // report again.
  log.Clear();
  logic.CreateBullet({0, 0}, {1, 0}, 1, 1, 1, 1, {});
  logic.CreateRayBullet({0, 0}, {1, 0}, 1, 1, 1, 1, {}, {1, 1, 1, 1});
  logic.CreateGrenade({0, 0}, {1, 0}, 1, 1, 1, 1, {});
  Step();
  EXPECT_TRUE(logic.Bullets().empty());
  EXPECT_TRUE(logic.RayBullets().empty());
  EXPECT_TRUE(logic.Grenades().empty());
  EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
}

}  // namespace
