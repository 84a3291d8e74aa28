#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

// Emits particles from its object: burstCount at the start of each cycle of
// `duration` seconds and rateOverTime a second while playing. Each flies off
// within `spread` degrees around the object's up direction at startSpeed,
// falls with gravityModifier times the project's gravity, and goes from the
// start to the end colour and size over its lifetime. Particles stay where they
// were emitted when the object moves. Playing when activated suits pooled
// effects: taking one from the pool plays it again.
class ParticleSystem final : public Renderer {
 public:
  bool playOnAwake = true;
  bool looping = true;
  float duration = 1.0f;
  int burstCount = 0;
  float rateOverTime = 10.0f;
  float startLifetime = 1.0f;
  float startSpeed = 5.0f;
  float spread = 360.0f;
  float gravityModifier = 0.0f;
  Color startColor;
  Color endColor;
  float startSize = 0.1f;
  float endSize = 0.1f;
  int maxParticles = 100;
  const Sprite* sprite = nullptr;  // plain squares without one

  // Starts a new cycle (and its burst); particles still alive stay.
  void Play();
  // No more particles are emitted; the living ones live out their lifetime.
  void Stop() { emitting_ = false; }
  // Emitting, or particles still alive.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  bool IsEmitting() const { return emitting_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  Bounds2D WorldBounds() const override;
  void Draw(DrawContext& context) const override;

  static void DescribeFields(Fields<ParticleSystem>& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  struct Particle {
    glm::vec2 position;
    glm::vec2 velocity;
    float age;
  };
  void Emit(int count);
  void Advance(float seconds);

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float cycleTime_ = 0.0f;
  float rateCarry_ = 0.0f;  // fraction of a particle owed by the rate
};

}  // namespace engine
