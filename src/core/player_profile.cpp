/*
 * Reads and writes the player's choices through the run's key-value store, with a fallback value
 * passed on every read for entries that are not there yet. Enums and flags are stored as integers,
 * and the keys for levels and bindings are joined from two parts on the stack. Setting the input
 * type also raises an event, which is held by the run in the same way as the store.
 */
#include "core/player_profile.h"

#include <string_view>

#include <fmt/format.h>

#include "core/b.h"
#include "core/c.h"
#include "platform/runtime.h"

namespace game {
namespace {

engine::KeyValueStore& Store() { return engine::Runtime::Current().GetStore(); }

// The run's, like the store it reports on.
struct InputTypeChanged {
  engine::Event<InputType> event;
};

// A key of two parts, put together on the stack: a level's key is read and
// written at its end, during play, where a string would ask the heap.
class ProfileKey {
 public:
  ProfileKey(std::string_view first, std::string_view second) {
    text_.append(first.data(), first.data() + first.size());
    text_.append(second.data(), second.data() + second.size());
  }
  // The view points into this object's own buffer, so it must not outlive the key. A ProfileKey
  // built inside a call's argument list lives until that call has returned.
  operator std::string_view() const { return {text_.data(), text_.size()}; }

 private:
  // Up to 64 characters stay inside the object; a longer key moves to the heap and still works.
  fmt::basic_memory_buffer<char, 64> text_;
};

ProfileKey BindingKey(const char* prefix, ActionKey actionKey) { return {prefix, engine::EnumName(actionKey)}; }

}  // namespace

InputType PlayerProfile::GetInputType() {
  const auto* settings = B::GameSettings();
  const InputType fallback = settings ? settings->DefaultInputType() : InputType::KeyboardAndMouse;
  return static_cast<InputType>(Store().GetInt(C::InputTypeKey, static_cast<int>(fallback)));
}

void PlayerProfile::SetInputType(InputType type) {
  Store().SetInt(C::InputTypeKey, static_cast<int>(type));
  // Raised after the store is written, so a handler that calls GetInputType reads the new type.
  // Setting the type already in use raises it as well.
  OnSetInputType().Invoke(type);
}

engine::Event<InputType>& PlayerProfile::OnSetInputType() {
  return engine::Runtime::Current().RunLocal<InputTypeChanged>().event;
}

float PlayerProfile::SoundVolume() { return Store().GetFloat(C::SoundVolumeKey, 1.0f); }
void PlayerProfile::SetSoundVolume(float volume) { Store().SetFloat(C::SoundVolumeKey, volume); }
float PlayerProfile::MusicVolume() { return Store().GetFloat(C::MusicVolumeKey, 1.0f); }
void PlayerProfile::SetMusicVolume(float volume) { Store().SetFloat(C::MusicVolumeKey, volume); }

bool PlayerProfile::GetLevelIsCompleted(const std::string& sceneName) {
  return Store().GetInt(ProfileKey(sceneName, C::LevelCompletedKey), 0) != 0;
}

void PlayerProfile::SetLevelIsCompleted(const std::string& sceneName, bool completed) {
  // Writes 0 instead of removing the entry; GetLevelIsCompleted treats a stored 0 and an absent
  // entry alike.
  Store().SetInt(ProfileKey(sceneName, C::LevelCompletedKey), completed ? 1 : 0);
}

int PlayerProfile::GetKeyBoard(ActionKey actionKey, int defaultKey) {
  return Store().GetInt(BindingKey(C::KeyBoardKey, actionKey), defaultKey);
}

void PlayerProfile::SetKeyBoard(ActionKey actionKey, int newKey) {
  Store().SetInt(BindingKey(C::KeyBoardKey, actionKey), newKey);
}

int PlayerProfile::GetGamePad(ActionKey actionKey, int defaultKey) {
  return Store().GetInt(BindingKey(C::GamePadKey, actionKey), defaultKey);
}

void PlayerProfile::SetGamePad(ActionKey actionKey, int newKey) {
  Store().SetInt(BindingKey(C::GamePadKey, actionKey), newKey);
}

}  // namespace game
