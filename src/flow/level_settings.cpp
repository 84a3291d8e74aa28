/*
 * Decides whether a level is open by finding the record it depends on in the level list and asking
 * the player profile whether that record is completed. A level's place in the list is found by its
 * address, while completion is stored under its scene name, so callers must pass the list's own
 * records and not copies. Starting a level is handed on to SceneController.
 */
#include "flow/level_settings.h"

#include "core/b.h"
#include "core/extensions.h"
#include "core/player_profile.h"
#include "flow/scene_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/resources/type_registry.h"

namespace game::GameBalance {

using LevelPreset = LevelSettings::LevelPreset;

bool LevelPreset::LevelIsUnlocked() const {
  const LevelSettings* settings = B::Levels();
  // Without settings there is no list to look the condition up in, so the level counts as open.
  if (!settings) return true;
  int unlockingIndex = 0;
  switch (unlockLevelCondition) {
    case UnlockCondition::PrevLevelCompleted: {
      const int own = settings->IndexOf(*this);
      // The first level has none before it: open, and nothing to report.
      if (own == 0) return true;
      // The fourth level has own 3 and depends on index 2. A preset that is not in the list has
      // own -1, which gives -2 here; LevelAt then returns null and the level counts as open.
      unlockingIndex = own - 1;
      break;
    }
    case UnlockCondition::ConcreteLevelCompleted:
      // Counted from 0, so 2 names the third level of the list.
      unlockingIndex = concreteLevelIndex;
      break;
    default:
      return true;
  }
  const LevelPreset* unlocking = settings->LevelAt(unlockingIndex);
  return !unlocking || unlocking->LevelIsCompleted();
}

bool LevelPreset::LevelIsCompleted() const { return PlayerProfile::GetLevelIsCompleted(levelSceneName); }

void LevelPreset::MarkAsCompleted() const { PlayerProfile::SetLevelIsCompleted(levelSceneName); }

// SceneController keeps this record's address as the current level, so the record must stay in
// place while the level is played.
void LevelPreset::LoadLevel() const { SceneController::LoadLevel(*this); }

void LevelPreset::DescribeFields(engine::Fields<LevelPreset>& f) {
  f.Add("levelName", &LevelPreset::levelName)
      .Add("levelScenePath", &LevelPreset::levelScenePath)
      .Add("levelSceneName", &LevelPreset::levelSceneName)
      .Add("unlockLevelCondition", &LevelPreset::unlockLevelCondition)
      .Add("concreteLevelIndex", &LevelPreset::concreteLevelIndex)
      .Add("backGroundForMainMenu", &LevelPreset::backGroundForMainMenu)
      .Add("buttonLevelBackSprite", &LevelPreset::buttonLevelBackSprite)
      .Add("musicInLevel", &LevelPreset::musicInLevel);
}

int LevelSettings::IndexOf(const LevelPreset& preset) const {
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (&levels[i] == &preset) return static_cast<int>(i);
  return -1;
}

// When two levels share a scene name, the earlier one in the list is returned.
const LevelPreset* LevelSettings::LevelBySceneName(const std::string& sceneName) const {
  for (const LevelPreset& level : levels)
    if (level.LevelSceneName() == sceneName) return &level;
  return nullptr;
}

const LevelPreset* LevelSettings::LevelAt(int index) const {
  // With three levels, 0 to 2 pass, while -1 and 3 fall through to the report and null.
  if (index >= 0 && static_cast<std::size_t>(index) < levels.size()) return &levels[static_cast<std::size_t>(index)];
  // Only for its error line: the copy it returns is no level of the list.
  Extensions::GetSafe(levels, index);
  return nullptr;
}

void LevelSettings::DescribeFields(engine::Fields<LevelSettings>& f) {
  f.Add("mainMenuScene", &LevelSettings::mainMenuScene)
      .Add("mainWorldScene", &LevelSettings::mainWorldScene)
      .Add("levels", &LevelSettings::levels);
}

// The root settings live in core, which cannot see the level list they name.
void GameSettings::DescribeFields(engine::Fields<GameSettings>& f) {
  f.Add("levels", &GameSettings::levels)
      .Add("sound", &GameSettings::sound)
      .Add("resource", &GameSettings::resource)
      .Add("layers", &GameSettings::layers)
      .Add("math", &GameSettings::math)
      .Add("advert", &GameSettings::advert)
      .Add("defaultInputType", &GameSettings::defaultInputType);
}

namespace {
using Condition = LevelPreset::UnlockCondition;
// The && runs the enum's registration first and registers the asset only if that returned true.
[[maybe_unused]] const bool registered =
    engine::RegisterEnum<Condition>({{"PrevLevelCompleted", Condition::PrevLevelCompleted},
                                     {"ConcreteLevelCompleted", Condition::ConcreteLevelCompleted},
                                     {"None", Condition::None}}) &&
    engine::RegisterAsset<LevelSettings>("LevelSettings");
}  // namespace

}  // namespace game::GameBalance
