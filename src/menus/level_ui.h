#pragma once

#include "flow/level_settings.h"
#include "platform/objects/component.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class CustomButton;

// One tile of the level select row: the level's picture and name, and a lock
// over it while the level is locked. An unlocked tile starts its level when
// clicked; a locked one cannot be clicked.
//   {"type": "LevelUI", "LevelBackGround": "#picture", "LevelName": "#name", "LockedLevelGO": "#lock"}
class LevelUI : public engine::Behaviour {
 public:
  using LevelPresetType = GameBalance::LevelSettings::LevelPreset;

  engine::Ref<engine::Image> LevelBackGround;
  engine::Ref<engine::Text> LevelName;
  engine::Ref<engine::GameObject> LockedLevelGO;

  const LevelPresetType* LevelPreset() const { return levelPreset_; }

  void Init(const LevelPresetType& levelPreset);
  // The tile's own button, looked up on first use.
  CustomButton* LevelButton();

  static void DescribeFields(engine::Fields<LevelUI>& f);

 private:
  const LevelPresetType* levelPreset_ = nullptr;
  engine::Ref<CustomButton> levelButton;
};

}  // namespace game
