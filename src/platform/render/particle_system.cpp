/*
 * Simulates particles on the CPU and draws them as one batch of squares. Each update ages and
 * moves the living first, then emits what the rate owes and, at a cycle's end, the next burst.
 * Play and OnUpdate both create particles through Emit, which holds the cap, while bounds and
 * drawing read the same list.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/objects/game_object.h"
#include "platform/render/draw_context.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"
#include "platform/time/random.h"
#include "platform/time/time.h"

namespace engine {

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  // Room for the full cap up front keeps Emit from reallocating; a negative cap counts as zero, as
  // the cast would make it huge.
  particles_.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  // Cleared so that enabling again does not bring back old particles in mid-flight.
  particles_.clear();
  emitting_ = false;
}

void ParticleSystem::Play() {
  emitting_ = true;
  cycleTime_ = 0.0f;
  rateCarry_ = 0.0f;
  Emit(burstCount);
}

void ParticleSystem::Emit(int count) {
  const glm::vec2 origin(GetTransform().Position());
  const glm::vec2 up(GetTransform().Up());
  const float halfSpread = glm::radians(spread) * 0.5f;
  // Particles beyond the cap are dropped, not postponed: with 95 alive, a cap of 100 and a count
  // of 10, five are made.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    const float angle = Random::Presentation().Range(-halfSpread, halfSpread);
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // The up direction turned counter-clockwise by the angle: up (0, 1) at 90 degrees gives (-1,
    // 0).
    const glm::vec2 direction(up.x * c - up.y * s, up.x * s + up.y * c);
    particles_.push_back({origin, direction * startSpeed, 0.0f});
  }
}

void ParticleSystem::Advance(float seconds) {
  const glm::vec2 gravity = Runtime::Current().GetProject().Gravity() * gravityModifier;
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
  }
  // Survivors are younger than their lifetime, which keeps the life fraction in Draw below 1 for a
  // positive lifetime.
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= startLifetime; });
}

void ParticleSystem::OnUpdate() {
  const float seconds = Time::DeltaTime();
  // Runs even when emission has stopped, so the living finish. Coming before Emit, it frees room
  // under the cap and leaves new particles at age zero for this frame.
  Advance(seconds);
  if (!emitting_) return;
  cycleTime_ += seconds;
  rateCarry_ += rateOverTime * seconds;
  // Whole particles are emitted and the fraction carries over: 10 a second over 0.25 s owes 2.5,
  // so 2 now and, after another such step, 3.
  const int owed = static_cast<int>(rateCarry_);
  rateCarry_ -= static_cast<float>(owed);
  Emit(owed);
  if (cycleTime_ < duration) return;
  if (!looping) {
    emitting_ = false;
    return;
  }
  // Keeps the overshoot, so 1.25 s into a 1 s cycle starts the next at 0.25. A step spanning
  // several cycles still gives one burst; the floor avoids a division by zero.
  cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
  Emit(burstCount);
}

Bounds2D ParticleSystem::WorldBounds() const {
  if (particles_.empty()) return Bounds2D::At(glm::vec2(GetTransform().Position()));
  Bounds2D bounds = Bounds2D::At(particles_.front().position);
  for (const Particle& p : particles_) bounds.Encapsulate(p.position);
  bounds.Expand(0.5f * std::max(startSize, endSize));
  return bounds;
}

void ParticleSystem::Draw(DrawContext& context) const {
  for (const Particle& p : particles_) {
    // A zero lifetime would divide by zero; a particle just emitted is then drawn with its end
    // values.
    const float life = startLifetime > 0.0f ? p.age / startLifetime : 1.0f;
    const float half = 0.5f * (startSize + (endSize - startSize) * life);
    const glm::vec2 corners[4] = {p.position + glm::vec2(-half, -half), p.position + glm::vec2(half, -half),
                                  p.position + glm::vec2(half, half), p.position + glm::vec2(-half, half)};
    context.AddQuad(corners, Lerp(startColor, endColor, life));
  }
  context.Flush(sprite);
}

void ParticleSystem::DescribeFields(Fields<ParticleSystem>& f) {
  f.Add("playOnAwake", &ParticleSystem::playOnAwake)
      .Add("looping", &ParticleSystem::looping)
      .Add("duration", &ParticleSystem::duration)
      .Add("burstCount", &ParticleSystem::burstCount)
      .Add("rateOverTime", &ParticleSystem::rateOverTime)
      .Add("startLifetime", &ParticleSystem::startLifetime)
      .Add("startSpeed", &ParticleSystem::startSpeed)
      .Add("spread", &ParticleSystem::spread)
      .Add("gravityModifier", &ParticleSystem::gravityModifier)
      .Add("startColor", &ParticleSystem::startColor)
      .Add("endColor", &ParticleSystem::endColor)
      .Add("startSize", &ParticleSystem::startSize)
      .Add("endSize", &ParticleSystem::endSize)
      .Add("maxParticles", &ParticleSystem::maxParticles)
      .Add("sprite", &ParticleSystem::sprite);
}

namespace {
[[maybe_unused]] const bool registered = RegisterComponent<ParticleSystem, Renderer>("ParticleSystem");
}  // namespace

}  // namespace engine
