#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "core/audio_clip_preset.h"
#include "core/singleton.h"
#include "platform/objects/object.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/resources/fields_fwd.h"
#include "platform/time/routine.h"
#include "world/component_pool.h"
#include "world/spark_type.h"

namespace game {

// The short-lived effects of combat: explosions, impact sparks of two kinds and
// the flash of a fast ray shot. Everything comes from pools built when the
// level starts; showing an effect activates a pooled object and hides it again
// after a fixed game time.
//   {"type": "WorldEffects", "SparkPullCount": 20, "ExplosionPullCount": 10, "TraceLinePullCount": 10,
//    "TraceTime": 0.1, "ExplosionHideTime": 1, "SparkHideTime": 1}
class WorldEffects : public Singleton<WorldEffects> {
 public:
  int SparkPullCount = 20;  // for each of the two spark kinds
  int ExplosionPullCount = 10;
  int TraceLinePullCount = 10;
  float TraceTime = 0.1f;
  float ExplosionHideTime = 1.0f;
  float SparkHideTime = 1.0f;

  // `sound` is the blast's own, or the settings' explosion sound when null.
  void CreateExplosionEffect(glm::vec2 pos, const AudioClipPreset* sound = nullptr);
  void CreateSparkEffect(glm::vec2 pos, SparkType sparkType = SparkType::DefaultSpark);
  // The line's bright end runs from `from` to `to` within TraceTime; a spark
  // shows at `to` at the end when the shot hit something.
  void CreateTrace(glm::vec2 from, glm::vec2 to, bool createSpark = false);

  // The index of the last spark sound played, shared by both spark kinds.
  int SparkSoundIndex() const { return sparkSoundIndex_; }
  const std::vector<AudioClipPreset>& SparkSounds() const;
  const std::vector<AudioClipPreset>& RaySparkSounds() const;

  const std::vector<engine::Ref<engine::ParticleSystem>>& Explosions() const { return explosions_.Items(); }
  const std::vector<engine::Ref<engine::ParticleSystem>>& Sparks() const { return sparks_.Items(); }
  const std::vector<engine::Ref<engine::ParticleSystem>>& RaySparks() const { return raySparks_.Items(); }
  const std::vector<engine::Ref<engine::LineRenderer>>& TraceLines() const { return traceLines_.Items(); }

  static void DescribeFields(engine::Fields<WorldEffects>& f);

 protected:
  // Builds the pools: explosions, default sparks, ray sparks, trace lines.
  void AwakeSingleton() override;

 private:
  using EffectPool = ComponentPool<engine::ParticleSystem>;

  void PlayNextSparkSound(const std::vector<AudioClipPreset>& sounds);
  engine::Routine Trace(glm::vec2 from, glm::vec2 to, bool createSpark);
  engine::Routine HideObjectWithDellay(engine::Ref<engine::GameObject> go, float dellay);

  EffectPool explosions_;
  EffectPool sparks_;
  EffectPool raySparks_;
  ComponentPool<engine::LineRenderer> traceLines_;
  int sparkSoundIndex_ = 0;
};

}  // namespace game
