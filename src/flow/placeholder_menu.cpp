/*
 * Polls the input each frame and, on the first press or fresh touch, makes one request: scene 1,
 * or a level picked from the settings by completion.
 */
#include "flow/placeholder_menu.h"

#include "core/b.h"
#include "flow/level_settings.h"
#include "platform/input/input.h"
#include "platform/runtime.h"
#include "platform/type_registry.h"

namespace game {

namespace {

const GameBalance::LevelSettings::LevelPreset* FirstLevelToPlay() {
  const GameBalance::LevelSettings* settings = B::Levels();
  // Null without settings or with an empty list, so back() below always has an element. With
  // levels 0 and 2 completed, the loop returns level 1.
  if (!settings || settings->Levels().empty()) return nullptr;
  for (const GameBalance::LevelSettings::LevelPreset& level : settings->Levels())
    if (!level.LevelIsCompleted()) return &level;
  return &settings->Levels().back();
}

}  // namespace

void PlaceholderMenu::DescribeFields(engine::Fields<PlaceholderMenu>& f) {
  f.Add("StartsLevel", &PlaceholderMenu::StartsLevel);
}

void PlaceholderMenu::OnUpdate() {
  const engine::Input& input = engine::Runtime::Current().GetInput();
  // A finger counts when it lands, not while it rests on the screen.
  const bool touching = input.TouchCount() > 0;
  const bool tapped = touching && !touched_;
  // Stored on each update: a finger held for three frames gives tapped as true, false, false.
  touched_ = touching;
  if (!movedOn_ && (input.AnyKeyDown() || tapped)) MoveOn();
}

void PlaceholderMenu::MoveOn() {
  // Set before the request, so further presses while the scene loads ask for nothing more.
  movedOn_ = true;
  if (!StartsLevel) {
    engine::Runtime::Current().GetScenes().LoadScene(1);
    return;
  }
  if (const GameBalance::LevelSettings::LevelPreset* level = FirstLevelToPlay()) level->LoadLevel();
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<PlaceholderMenu>("PlaceholderMenu");
}

}  // namespace game
