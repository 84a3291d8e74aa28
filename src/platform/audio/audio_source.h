#pragma once

#include <nlohmann/json.hpp>

#include "platform/objects/component.h"
#include "platform/resources/fields.h"

namespace engine {

class AudioClip;
class AudioSystem;

// A volume limited to 0..1: a file or a caller asking for more or less gets the
// nearest bound.
struct UnitVolume {
  float value = 1.0f;
  static float Clamp(float volume) { return volume > 1.0f ? 1.0f : volume > 0.0f ? volume : 0.0f; }
};

template <>
struct FieldTraits<UnitVolume> : PlainCopy<UnitVolume> {
  static void Read(UnitVolume& out, const nlohmann::json& value, LoadContext& context) {
    FieldTraits<float>::Read(out.value, value, context);
    out.value = UnitVolume::Clamp(out.value);
  }
  static nlohmann::json Schema() { return {{"type", "number"}}; }
  static nlohmann::json ToJson(const UnitVolume& volume) { return volume.value; }
};

// Plays one clip at a time on its own voice of the run's AudioSystem. It stops
// when it is disabled or its object is deactivated or destroyed.
//   {"type": "AudioSource", "clip": "sounds/jump.wav", "volume": 0.8, "loop": false, "playOnEnable": false}
class AudioSource final : public Behaviour {
 public:
  // Read when playing starts: the mixer cannot change a playing channel's repeats.
  bool loop = false;
  // Plays each time the source becomes active and enabled, the first time included.
  bool playOnEnable = false;

  ~AudioSource() override;

  const AudioClip* Clip() const { return clip_; }
  // Another clip stops the source, so that what it plays is always its clip.
  void SetClip(const AudioClip* clip);
  float Volume() const { return volume_.value; }
  // Applies at once, also to a sound that is playing.
  void SetVolume(float volume);

  // Starts the clip from its beginning, also when it is already playing. A
  // source without a clip stays silent; a disabled one warns and stays silent.
  void Play();
  void Stop();
  bool IsPlaying() const;
  // Seconds into the clip that plays; 0 when none does.
  double Time() const;

  static void DescribeFields(Fields<AudioSource>& fields);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static AudioSystem& Audio();

  const AudioClip* clip_ = nullptr;
  UnitVolume volume_;
  int voice_ = -1;  // taken at the first play, kept until the source is gone
};

}  // namespace engine
