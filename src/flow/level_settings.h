#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/resources/asset.h"
#include "platform/resources/fields_fwd.h"
#include "platform/scenes/template.h"

namespace engine {
class AudioClip;
}

namespace game::GameBalance {

// The levels in play order, and the two scenes every level needs around it.
class LevelSettings : public engine::Asset {
 public:
  // One level: its scene, the rule that opens it and what the menus show of it.
  class LevelPreset {
   public:
    enum class UnlockCondition : std::int32_t { PrevLevelCompleted = 0, ConcreteLevelCompleted = 1, None = 2 };

    const std::string& LevelName() const { return levelName; }
    const std::string& LevelScenePath() const { return levelScenePath; }
    const std::string& LevelSceneName() const { return levelSceneName; }
    UnlockCondition UnlockLevelCondition() const { return unlockLevelCondition; }
    int ConcreteLevelIndex() const { return concreteLevelIndex; }
    bool ConditionIsConcreteLevel() const { return unlockLevelCondition == UnlockCondition::ConcreteLevelCompleted; }
    const engine::Template* BackGroundForMainMenu() const { return backGroundForMainMenu; }
    const engine::Sprite* ButtonLevelBackSprite() const { return buttonLevelBackSprite; }
    // The sound controller keeps the list by address; the asset keeps it for the run.
    const std::vector<const engine::AudioClip*>& MusicInLevel() const { return musicInLevel; }

    // A level whose unlocking level is outside the list counts as unlocked, so
    // a slip in the list never locks the player out.
    bool LevelIsUnlocked() const;
    bool LevelIsCompleted() const;
    void MarkAsCompleted() const;
    void LoadLevel() const;

    static void DescribeFields(engine::Fields<LevelPreset>& f);

    std::string levelScenePath;

   private:
    std::string levelName;
    std::string levelSceneName;
    UnlockCondition unlockLevelCondition = UnlockCondition::PrevLevelCompleted;
    int concreteLevelIndex = 0;
    const engine::Template* backGroundForMainMenu = nullptr;
    const engine::Sprite* buttonLevelBackSprite = nullptr;
    std::vector<const engine::AudioClip*> musicInLevel;
  };

  const std::string& MainMenuScene() const { return mainMenuScene; }
  const std::string& MainWorldScene() const { return mainWorldScene; }
  const std::vector<LevelPreset>& Levels() const { return levels; }

  // The position of `preset` in the list (the very record, not an equal one); -1 when absent.
  int IndexOf(const LevelPreset& preset) const;
  // The preset at `index`; nothing, with the safe lookup's error line, outside the list.
  const LevelPreset* LevelAt(int index) const;
  // The level whose scene is named `sceneName`; none when no level has it.
  const LevelPreset* LevelBySceneName(const std::string& sceneName) const;

  static void DescribeFields(engine::Fields<LevelSettings>& f);

 private:
  std::string mainMenuScene;
  std::string mainWorldScene;
  std::vector<LevelPreset> levels;
};

}  // namespace game::GameBalance
