/*
 * Shows explosions, sparks and ray-shot flashes from four pools built in AwakeSingleton, so that a
 * shot during play reuses an existing object. A Create call takes an object from its pool, places
 * and activates it, and leaves a routine to hide it after a wait. CreateTrace hands its whole job
 * to a routine, which may end by calling CreateSparkEffect. When a pool yields nothing, the
 * picture is skipped but sounds, waits and follow-up sparks still happen. Both spark kinds advance
 * one shared sound index.
 */
#include "world/world_effects.h"

#include <algorithm>

#include "audio/sound_controller.h"
#include "core/b.h"
#include "core/extensions.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/resources/type_registry.h"

namespace game {
namespace {

// The sound getters return references, so their empty fallback has to outlive the call; a local
// vector would dangle.
const std::vector<AudioClipPreset> kNoSounds;

// Placed before activation, so that the effect's burst starts at `pos`.
engine::GameObject& PlaceAt(engine::Component& effect, glm::vec2 pos) {
  engine::GameObject& object = effect.GetGameObject();
  object.GetTransform().SetPosition(glm::vec3(pos, 0.0f));
  return object;
}

// A null line is accepted, which lets Trace keep its timing when the pool had none to give.
void SetAlphas(const engine::Ref<engine::LineRenderer>& line, float start, float end) {
  if (!line) return;
  Extensions::SetStartColorAlpha(*line, start);
  Extensions::SetEndColorAlpha(*line, end);
}

}  // namespace

// The strings are the keys used in the component's JSON entry, so renaming one breaks content that
// sets it.
void WorldEffects::DescribeFields(engine::Fields<WorldEffects>& f) {
  f.Add("SparkPullCount", &WorldEffects::SparkPullCount)
      .Add("ExplosionPullCount", &WorldEffects::ExplosionPullCount)
      .Add("TraceLinePullCount", &WorldEffects::TraceLinePullCount)
      .Add("TraceTime", &WorldEffects::TraceTime)
      .Add("ExplosionHideTime", &WorldEffects::ExplosionHideTime)
      .Add("SparkHideTime", &WorldEffects::SparkHideTime);
}

// Without sound settings the list is empty, and PlayNextSparkSound then stays silent.
const std::vector<AudioClipPreset>& WorldEffects::SparkSounds() const {
  const GameBalance::SoundSettings* sound = B::Sound();
  return sound ? sound->SparkSounds() : kNoSounds;
}

const std::vector<AudioClipPreset>& WorldEffects::RaySparkSounds() const {
  const GameBalance::SoundSettings* sound = B::Sound();
  return sound ? sound->RaySparkSounds() : kNoSounds;
}

void WorldEffects::AwakeSingleton() {
  const GameBalance::ResourceSettings* resources = B::Resource();
  // Leaving here keeps all four pools unbuilt. The Create methods test what they take, so they
  // remain callable and still play their sounds.
  if (!resources) {
    engine::Log::Error("WorldEffects: GameSettings has no ResourceSettings; no effects are shown", this);
    return;
  }
  const GameBalance::ResourceSettings::TemplatesClass& templates = resources->Templates();
  const char* notShown = "that effect is not shown";
  explosions_ = BuildPool<engine::ParticleSystem>(*this, templates.ExplosionTemplate(), "explosionTemplate",
                                                  ExplosionPullCount, notShown);
  sparks_ =
      BuildPool<engine::ParticleSystem>(*this, templates.SparkTemplate(), "sparkTemplate", SparkPullCount, notShown);
  raySparks_ = BuildPool<engine::ParticleSystem>(*this, templates.RaySparkTemplate(), "raySparkTemplate",
                                                 SparkPullCount, notShown);
  traceLines_ =
      BuildPool<engine::LineRenderer>(*this, templates.TraceLine(), "traceLine", TraceLinePullCount, notShown);
  // One hide for each pooled effect and one trace for each line at a time.
  const auto hides = static_cast<std::size_t>(std::max(0, ExplosionPullCount) + 2 * std::max(0, SparkPullCount));
  // With the default counts this is 10 + 2 * 20 = 50 frames. Negative counts are raised to 0
  // first, since a negative value turned into size_t would be enormous. The null object makes the
  // routine's last step do nothing.
  engine::PrewarmRoutineFrames(hides, [this] { return HideObjectWithDellay({}, 0.0f); });
  engine::PrewarmRoutineFrames(static_cast<std::size_t>(std::max(0, TraceLinePullCount)),
                               [this] { return Trace({}, {}, false); });
}

void WorldEffects::CreateExplosionEffect(glm::vec2 pos, const AudioClipPreset* sound) {
  if (engine::ParticleSystem* explosion = explosions_.Take()) {
    PlaceAt(*explosion, pos).SetActive(true);
    // A template that plays on activation has started already; a second start would double the burst.
    if (!explosion->IsEmitting()) explosion->Play();
    // Started after activation; the object is passed along because this method returns long before
    // the hide is due.
    StartRoutine(HideObjectWithDellay(&explosion->GetGameObject(), ExplosionHideTime));
  }
  // Outside the pool check, so a blast is heard even when no explosion object was available. The
  // caller's sound wins over the one in the settings.
  if (sound) {
    SoundController::PlaySound(sound);
  } else if (const GameBalance::SoundSettings* settings = B::Sound()) {
    SoundController::PlaySound(&settings->ExplosionSound());
  }
}

void WorldEffects::CreateSparkEffect(glm::vec2 pos, SparkType sparkType) {
  const bool ray = sparkType == SparkType::RaySpark;
  // The kind picks the pool here and the sound list below; hide time and sound index are common to
  // both.
  if (engine::ParticleSystem* spark = (ray ? raySparks_ : sparks_).Take()) {
    PlaceAt(*spark, pos).SetActive(true);
    StartRoutine(HideObjectWithDellay(&spark->GetGameObject(), SparkHideTime));
  }
  PlayNextSparkSound(ray ? RaySparkSounds() : SparkSounds());
}

void WorldEffects::PlayNextSparkSound(const std::vector<AudioClipPreset>& sounds) {
  // An empty list would make `last` -1 and the index 0, which reads past the end.
  if (sounds.empty()) return;
  // The index is shared with the other kind, whose list may be longer: past the end wraps to the start.
  const int last = static_cast<int>(sounds.size()) - 1;
  // With three sounds the index runs 1, 2, 0, 1. If the other kind left it at 4 and this list has
  // two entries, 4 < 1 fails and it restarts at 0.
  sparkSoundIndex_ = sparkSoundIndex_ < last ? sparkSoundIndex_ + 1 : 0;
  SoundController::PlaySound(&sounds[static_cast<std::size_t>(sparkSoundIndex_)]);
}

void WorldEffects::CreateTrace(glm::vec2 from, glm::vec2 to, bool createSpark) {
  StartRoutine(Trace(from, to, createSpark));
}

// The points are taken by value because the coroutine resumes after CreateTrace has returned;
// references to the caller's points would dangle.
engine::Routine WorldEffects::Trace(glm::vec2 from, glm::vec2 to, bool createSpark) {
  // A TraceTime of 0.1 gives two phases of 0.05 seconds: bright at `from`, then bright at `to`.
  const float halfTime = TraceTime * 0.5f;
  const engine::Ref<engine::LineRenderer> line = traceLines_.Take();
  if (line) {
    line->SetPositionCount(2);
    line->SetPosition(0, glm::vec3(from, 0.0f));
    line->SetPosition(1, glm::vec3(to, 0.0f));
    line->GetGameObject().SetActive(true);
  }
  // Needed on reuse: the previous trace left both ends at alpha 0, so the line would otherwise
  // stay invisible for the first half.
  SetAlphas(line, 1.0f, 0.0f);
  co_await engine::WaitSeconds{halfTime};
  SetAlphas(line, 0.0f, 1.0f);
  co_await engine::WaitSeconds{halfTime};
  SetAlphas(line, 0.0f, 0.0f);
  // Does not depend on the line, so a hit still sparks at the right moment when the pool had no
  // line left.
  if (createSpark) CreateSparkEffect(to, SparkType::DefaultSpark);
  if (line) line->GetGameObject().SetActive(false);
}

engine::Routine WorldEffects::HideObjectWithDellay(engine::Ref<engine::GameObject> go, float dellay) {
  co_await engine::WaitSeconds{dellay};
  // Tested after the wait, not before, because the object may have gone in the meantime.
  if (go) go->SetActive(false);
}

namespace {
// Initialised for its side effect: the type is registered under the name that content gives in
// "type", before any scene can ask for it.
[[maybe_unused]] const bool registered = engine::RegisterComponent<WorldEffects, SingletonBase>("WorldEffects");
}

}  // namespace game
