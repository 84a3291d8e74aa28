/*
 * Checks the three spatial queries of the physics world, Raycast, OverlapCircle and MayOverlapBox,
 * against one fixed layout built by the fixture. No test steps the world, so the colliders stay
 * where they were put and the expected distances follow from their edges. The first two queries
 * are run through tables of cases that name the objects to be found; the third is compared with
 * Raycast over a grid of short rays, because it may answer true too often but must not miss a hit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "physics_test_support.h"

using ::testing::UnorderedElementsAreArray;

namespace {

// Along the x axis: a trigger on the left, a crate and then a wall on the right;
// a two-collider body below, a player above.
class PhysicsQueriesTest : public test::PhysicsTest {
 protected:
  // Positions are centers, so the Crate spans x from 2.5 to 3.5, the Wall from 5.5 to 6.5 and the
  // Sensor from -3.5 to -2.5. TwinFeet is placed relative to Twin, at y = -3.25, and has no body
  // of its own.
  PhysicsQueriesTest() {
    Ground("Sensor", {-3, 0}, {1, 1}, kEnemy).GetGameObject().GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    Ground("Crate", {3, 0}, {1, 1}, kGround);
    Ground("Wall", {6, 0}, {1, 1}, 0);
    Ground("Player", {0, 3}, {1, 1}, kPlayer);
    engine::GameObject& twin = Object("Twin", {0, -3}, kPlayer);
    Body(twin, 0.0f);
    Box(twin, {0.5f, 0.5f});
    Box(Object("TwinFeet", {0.0f, -0.25f}, kPlayer, &twin.GetTransform()), {0.3f, 0.2f}, true);
  }
  // Sets one bit per layer number, which must lie in 0 to 31. Layer 0 is a layer like the others:
  // Mask({0}) sets the lowest bit and selects the Wall.
  static engine::LayerMask Mask(std::initializer_list<int> layers) {
    engine::LayerMask mask;
    for (int layer : layers) mask.value |= 1u << layer;
    return mask;
  }
  std::string NameOf(const engine::Collider2D* collider) { return collider ? collider->GetGameObject().Name() : ""; }
};

TEST_F(PhysicsQueriesTest, RaycastFindsTheFirstColliderInTheMask) {
  const engine::LayerMask all{~0u};
  struct Case {
    const char* name;
    glm::vec2 origin, direction;
    float distance;
    engine::LayerMask mask;
    std::string hit;  // empty: a miss
    float hitDistance;
    glm::vec2 normal;
  };
  // Distances run to the near edge, 2.5 for the Crate. A ray that starts inside a collider hits it
  // at distance 0, with a normal pointing against the ray.
  const Case cases[] = {
      {"hit", {0, 0}, {1, 0}, 10, all, "Crate", 2.5f, {-1, 0}},
      {"direction need not be unit", {0, 0}, {4, 0}, 10, all, "Crate", 2.5f, {-1, 0}},
      {"too short", {0, 0}, {1, 0}, 2, all, "", 0, {}},
      {"miss", {0, 0}, {0, -1}, 1, all, "", 0, {}},
      {"masked out", {0, 0}, {1, 0}, 10, Mask({kPlayer}), "", 0, {}},
      {"mask skips the nearer", {0, 0}, {1, 0}, 10, Mask({0}), "Wall", 5.5f, {-1, 0}},
      {"trigger hit", {0, 0}, {-1, 0}, 10, all, "Sensor", 2.5f, {1, 0}},
      {"start inside", {3, 0}, {1, 0}, 10, all, "Crate", 0.0f, {-1, 0}},
      {"start inside a masked-out one", {3, 0}, {1, 0}, 10, Mask({0}), "Wall", 2.5f, {-1, 0}},
      {"start inside, zero length", {-3, 0}, {0, 1}, 0, all, "Sensor", 0.0f, {0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto hit = Runtime().GetPhysics().Raycast(c.origin, c.direction, c.distance, c.mask);
    ASSERT_EQ(hit.has_value(), !c.hit.empty());
    if (!hit) continue;
    EXPECT_EQ(NameOf(hit->collider), c.hit);
    EXPECT_NEAR(hit->distance, c.hitDistance, 1e-4f);
    EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f);
    // Normalized because the distance is in world units: with the direction (4, 0) the product
    // would otherwise be 10, not 2.5.
    const glm::vec2 expectedPoint = c.origin + glm::normalize(c.direction) * c.hitDistance;
    EXPECT_NEAR(hit->point.x, expectedPoint.x, 1e-4f);
    EXPECT_NEAR(hit->point.y, expectedPoint.y, 1e-4f);
  }
}

TEST_F(PhysicsQueriesTest, OverlapCircleListsEveryColliderInTheMask) {
  struct Case {
    const char* name;
    glm::vec2 center;
    float radius;
    engine::LayerMask mask;
    std::vector<std::string> found;
  };
  // The circle at 4.5 with radius 1.2 reaches from 3.3 to 5.7, just past the facing edges of Crate
  // and Wall.
  const Case cases[] = {
      {"one", {3, 0}, 0.2f, {~0u}, {"Crate"}},
      {"two bodies", {4.5f, 0}, 1.2f, {~0u}, {"Crate", "Wall"}},
      {"masked", {4.5f, 0}, 1.2f, Mask({0}), {"Wall"}},
      {"trigger too", {-3, 0}, 0.2f, {~0u}, {"Sensor"}},
      {"every collider of one body", {0, -3.3f}, 0.2f, {~0u}, {"Twin", "TwinFeet"}},
      {"nothing near", {0, 0}, 1.0f, {~0u}, {}},
  };
  // Shared by the cases on purpose: results left over from the case before would show up as extra
  // names.
  std::vector<engine::Collider2D*> out;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Runtime().GetPhysics().OverlapCircle(c.center, c.radius, c.mask, out), c.found.size());
    std::vector<std::string> names;
    for (engine::Collider2D* collider : out) names.push_back(NameOf(collider));
    EXPECT_THAT(names, UnorderedElementsAreArray(c.found));
  }
}

TEST_F(PhysicsQueriesTest, MayOverlapBoxIsNeverFalseWhereARayWithinTheBoxHits) {
  const engine::PhysicsWorld& physics = Runtime().GetPhysics();
  const engine::LayerMask masks[] = {{~0u}, Mask({kGround}), Mask({kPlayer}), Mask({0})};
  int hits = 0;
  for (const engine::LayerMask mask : masks)
    for (float x = -7.0f; x <= 7.0f; x += 0.35f)
      for (float y = -4.5f; y <= 4.5f; y += 0.35f)
        for (const glm::vec2 direction : {glm::vec2(1, 0), glm::vec2(0, -1), glm::vec2(-0.6f, 0.8f)}) {
          const glm::vec2 from{x, y};
          const glm::vec2 to = from + 0.4f * direction;
          // A miss proves nothing, as the box query may still answer true there.
          if (!physics.Raycast(from, direction, 0.4f, mask)) continue;
          ++hits;
          // Two of the directions run toward negative x or y, so the corners have to be sorted
          // into a lower and an upper one.
          ASSERT_TRUE(physics.MayOverlapBox(glm::min(from, to), glm::max(from, to), mask)) << x << ", " << y;
        }
  // Without enough hits the loop above would pass having checked nothing.
  EXPECT_GT(hits, 50);
  // And false where nothing in the mask is near.
  EXPECT_FALSE(physics.MayOverlapBox({0.8f, -0.5f}, {1.5f, 0.5f}, {~0u}));
  // The box covers the Crate, which is on another layer, so the mask alone decides between this
  // answer and the next.
  EXPECT_FALSE(physics.MayOverlapBox({2.5f, -0.5f}, {3.5f, 0.5f}, Mask({kPlayer})));
  EXPECT_TRUE(physics.MayOverlapBox({2.5f, -0.5f}, {3.5f, 0.5f}, Mask({kGround})));
}

}  // namespace
