/*
 * Fills a level's tile from its preset and makes a click on the tile load that level. Init does
 * all the work, and the button it uses is found through LevelButton.
 */
#include "menus/level_ui.h"

#include "menus/custom_button.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/resources/type_registry.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace game {

CustomButton* LevelUI::LevelButton() {
  if (!levelButton) levelButton = GetGameObject().GetComponent<CustomButton>();
  return levelButton.Get();
}

// Keeps the preset's address, so the preset must outlive the tile. The lock state is read once,
// here. Call it once per tile, as each call subscribes another load to the click.
void LevelUI::Init(const LevelPresetType& levelPreset) {
  levelPreset_ = &levelPreset;
  const bool unlocked = levelPreset.LevelIsUnlocked();
  CustomButton* button = LevelButton();
  if (!button) {
    engine::Log::Error("LevelUI has no CustomButton on its object; the tile cannot start its level", this);
  } else {
    // The click handler is added to locked tiles too; this flag is what holds it back.
    button->interactable = unlocked;
    // The preset belongs to the level settings, which last the whole run.
    button->onClick.Subscribe([preset = &levelPreset] { preset->LoadLevel(); });
  }
  if (LockedLevelGO) LockedLevelGO->SetActive(!unlocked);
  if (LevelName) LevelName->text = levelPreset.LevelName();
  if (LevelBackGround) LevelBackGround->sprite = levelPreset.ButtonLevelBackSprite();
}

void LevelUI::DescribeFields(engine::Fields<LevelUI>& f) {
  f.Add("LevelBackGround", &LevelUI::LevelBackGround)
      .Add("LevelName", &LevelUI::LevelName)
      .Add("LockedLevelGO", &LevelUI::LockedLevelGO);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<LevelUI>("LevelUI");
}

}  // namespace game
