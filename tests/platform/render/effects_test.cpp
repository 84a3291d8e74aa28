/*
 * Runs particle systems and a trail frame by frame and checks their counts, states and bounds.
 * Burst returns its system on an inactive object, so a test can still change fields before
 * SetActive(true) starts it. Times follow from the frame count at 60 frames a second.
 */
#include <gtest/gtest.h>

#include "platform/objects/game_object.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "support/runtime_fixture.h"

namespace {

class EffectsTest : public test::RuntimeTest {
 protected:
  engine::ParticleSystem& Burst(int count, float lifetime) {
    auto& object = engine::GameObject::Create("Explosion");
    // Inactive before the component is added, so it cannot start with its default values.
    object.SetActive(false);
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.looping = false;
    particles.duration = 0.1f;
    particles.rateOverTime = 0.0f;
    particles.burstCount = count;
    particles.startLifetime = lifetime;
    return particles;
  }
};

TEST_F(EffectsTest, ABurstPlaysWhenActivatedAndEndsAfterItsLifetime) {
  engine::ParticleSystem& particles = Burst(12, 0.5f);
  EXPECT_FALSE(particles.IsPlaying());
  particles.GetGameObject().SetActive(true);
  EXPECT_TRUE(particles.IsPlaying());
  // No frame has run yet: the burst comes out during activation itself.
  EXPECT_EQ(particles.ParticleCount(), 12);

  Step(12);  // 0.2 s: past the cycle, particles still alive
  // Emitting ends with the 0.1 s cycle, but playing lasts until the last particle dies at 0.5 s.
  EXPECT_FALSE(particles.IsEmitting());
  EXPECT_TRUE(particles.IsPlaying());
  EXPECT_EQ(particles.ParticleCount(), 12);
  Step(19);  // 0.517 s
  EXPECT_EQ(particles.ParticleCount(), 0);
  EXPECT_FALSE(particles.IsPlaying());

  // Taken from the pool again: a new burst.
  particles.GetGameObject().SetActive(false);
  particles.GetGameObject().SetActive(true);
  EXPECT_EQ(particles.ParticleCount(), 12);
}

TEST_F(EffectsTest, EmissionIsCappedAndFollowsTheRate) {
  engine::ParticleSystem& capped = Burst(50, 1.0f);
  capped.maxParticles = 20;
  capped.GetGameObject().SetActive(true);
  EXPECT_EQ(capped.ParticleCount(), 20);

  // A lifetime of 10 s outlasts the test, so the count is all that was emitted: 30 a second for
  // one second.
  engine::ParticleSystem& stream = Burst(0, 10.0f);
  stream.looping = true;
  stream.duration = 1.0f;
  stream.rateOverTime = 30.0f;
  stream.GetGameObject().SetActive(true);
  Step(60);
  EXPECT_NEAR(stream.ParticleCount(), 30, 1);
  stream.Stop();
  // Ten more frames of emission would add 5 particles, well beyond the tolerance of 1.
  Step(10);
  EXPECT_FALSE(stream.IsEmitting());
  EXPECT_TRUE(stream.IsPlaying());
  EXPECT_NEAR(stream.ParticleCount(), 30, 1);
}

TEST_F(EffectsTest, GravityPullsParticlesDown) {
  engine::ParticleSystem& particles = Burst(5, 2.0f);
  // With no speed of their own, particles move by gravity alone.
  particles.startSpeed = 0.0f;
  particles.gravityModifier = 1.0f;
  particles.GetGameObject().SetActive(true);
  Step(30);
  EXPECT_LT(particles.WorldBounds().max.y, -1.0f);  // about g t^2 / 2 = 1.2 below, minus half a size
}

TEST_F(EffectsTest, ATrailFollowsItsObjectFadesAndClears) {
  auto& trail = engine::GameObject::Create("Bullet").AddComponent<engine::TrailRenderer>();
  trail.time = 0.25f;
  trail.minVertexDistance = 0.1f;
  // Each move of 0.5 exceeds the minimum distance and adds a point. Ten frames take 0.17 s, less
  // than the 0.25 s a point lives, so all ten remain.
  for (int i = 0; i < 10; ++i) {
    trail.GetTransform().SetPosition({static_cast<float>(i) * 0.5f, 0, 0});
    Step();
  }
  EXPECT_EQ(trail.PositionCount(), 10);
  EXPECT_NEAR(trail.WorldBounds().min.x, 0.0f, 0.1f);
  EXPECT_NEAR(trail.WorldBounds().max.x, 4.5f, 0.1f);

  Step(20);  // standing still: the old points expire
  EXPECT_LE(trail.PositionCount(), 1);

  trail.GetTransform().SetPosition({100, 0, 0});
  // Cleared after the move, so no stretch is left between the old place and the new one.
  trail.Clear();
  EXPECT_EQ(trail.PositionCount(), 0);
  EXPECT_NEAR(trail.WorldBounds().min.x, 100.0f, 0.1f);  // nothing left at the old place
}

}  // namespace
