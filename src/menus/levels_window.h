#pragma once

#include <vector>

#include "flow/level_settings.h"
#include "menus/base_window.h"

namespace engine {
class GameObject;
class ScrollBar;
class Template;
class Transform;
}  // namespace engine

namespace game {

class LevelUI;

// The level select window: a row with one tile per level, scrolled so that
// keyboard and pad focus stay in view, and behind it the background of the
// furthest level reached. It opens on that level's tile.
//   {"type": "LevelsWindow", "MainMenu": "#menu", "LevelRef": "#tile", "BackGroundParent": "#background",
//    "LevelsScroll": "#scroll", "ScrollSpeed": 1}
class LevelsWindow : public BaseWindow {
 public:
  using LevelPreset = GameBalance::LevelSettings::LevelPreset;

  engine::Ref<LevelUI> LevelRef;
  engine::Ref<engine::Transform> BackGroundParent;
  engine::Ref<engine::ScrollBar> LevelsScroll;
  // Scroll-bar units (the whole row) per second of real time.
  float ScrollSpeed = 1.0f;

  const std::vector<engine::Ref<engine::GameObject>>& Levels() const { return levels_; }
  LevelUI* LastUnlockedLevelGO() const { return lastUnlockedLevelGO_.Get(); }
  // The furthest unlocked level in list order: what continue starts.
  const LevelPreset* LastUnlockedLevel() const { return lastUnlockedLevel_; }

  void Init() override;
  // Replaces what stands under BackGroundParent with a copy of `backGround`.
  void SetBackGround(const engine::Template* backGround);

  static void DescribeFields(engine::Fields<LevelsWindow>& f);

 protected:
  void OnEnableNextFrame() override;

 private:
  void OnLevelSelected(engine::GameObject* selected);
  void OnLevelSelected(engine::GameObject* selected, bool withAnimation);
  engine::Routine SetScrollLevels(float newValue);

  std::vector<engine::Ref<engine::GameObject>> levels_;
  engine::Ref<LevelUI> lastUnlockedLevelGO_;
  const LevelPreset* lastUnlockedLevel_ = nullptr;
  engine::RoutineHandle scrollRoutine_;
};

}  // namespace game
