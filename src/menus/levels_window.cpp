/*
 * Builds the row of level tiles and keeps the focused one in view. Init copies LevelRef once per
 * level and remembers the last unlocked one, which sets the background and gets the focus when the
 * window opens. Focus on an unlocked tile reaches OnLevelSelected, which turns the tile's place in
 * levels_ into a scroll value and either jumps there or slides with SetScrollLevels.
 */
#include "menus/levels_window.h"

#include <algorithm>

#include "core/b.h"
#include "core/extensions.h"
#include "core/float_math.h"
#include "menus/custom_button.h"
#include "menus/level_ui.h"
#include "menus/window_motion.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/instantiate.h"
#include "platform/objects/transform.h"
#include "platform/objects/world.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"
#include "platform/time/time.h"
#include "platform/ui/controls.h"

namespace game {

void LevelsWindow::Init() {
  const GameBalance::LevelSettings* settings = B::Levels();
  if (!settings || settings->Levels().empty()) {
    engine::Log::Error("LevelsWindow has no levels to show", this);
  } else if (!LevelRef) {
    engine::Log::Error("LevelsWindow has no LevelRef tile to copy", this);
  } else {
    // A starting value, so that there is a background to show even if no level is unlocked.
    lastUnlockedLevel_ = &settings->Levels().front();
    engine::Transform* row = LevelRef->GetTransform().Parent();
    for (const LevelPreset& preset : settings->Levels()) {
      LevelUI& tile = engine::Instantiate(*LevelRef, row);
      tile.Init(preset);
      // Locked tiles are listed as well, because a tile's index here gives its place in the whole
      // row.
      levels_.emplace_back(&tile.GetGameObject());
      if (!preset.LevelIsUnlocked()) continue;
      // Later levels overwrite earlier ones: with levels 1 and 2 unlocked and 3 locked, level 2 is
      // kept.
      lastUnlockedLevelGO_ = &tile;
      lastUnlockedLevel_ = &preset;
      if (CustomButton* button = tile.LevelButton())
        button->OnSelectAction.Subscribe([window = engine::Ref<LevelsWindow>(this)](engine::GameObject* selected) {
          if (LevelsWindow* live = window.Get()) live->OnLevelSelected(selected);
        });
    }
    SetBackGround(lastUnlockedLevel_->BackGroundForMainMenu());
    LevelRef->GetGameObject().SetActive(false);
  }
  // Runs in the error cases too, so the back button works even with an empty row.
  BaseWindow::Init();
}

// A null background only clears the old one.
void LevelsWindow::SetBackGround(const engine::Template* backGround) {
  engine::Transform* parent = BackGroundParent.Get();
  if (!parent) return;
  for (std::size_t i = 0; i < parent->ChildCount(); ++i) engine::Destroy(parent->Child(i).GetGameObject());
  if (backGround) engine::Instantiate(*backGround, parent);
}

void LevelsWindow::OnEnableNextFrame() {
  LevelUI* tile = LastUnlockedLevelGO();
  if (!tile) return;
  // On a touch screen too: the player sees where the row stands.
  Extensions::SetSelectedObject(tile, true);
  // Comes after the focus change, which can itself start a slide through OnSelectAction; this call
  // stops that slide and puts the row in place at once.
  OnLevelSelected(&tile->GetGameObject(), false);
}

void LevelsWindow::OnLevelSelected(engine::GameObject* selected) {
  // A pointer press focuses the tile it lands on, which is already in view.
  if (engine::Runtime::Current().GetInput().GetKeyDown(engine::KeyCode::Mouse0)) return;
  OnLevelSelected(selected, true);
}

void LevelsWindow::OnLevelSelected(engine::GameObject* selected, bool withAnimation) {
  const auto position =
      std::find_if(levels_.begin(), levels_.end(),
                   [selected](const engine::Ref<engine::GameObject>& level) { return level == selected; });
  const float count = static_cast<float>(levels_.size());
  const float index = static_cast<float>(position - levels_.begin());
  // Spreads the tiles evenly over 0 to 1: the third of five has index 2 and gives 2 / 4 = 0.5. A
  // single tile gives 0, which avoids dividing by zero.
  const float value = count > 1.0f ? index / (count - 1.0f) : 0.0f;
  // Two slides at once would pull the scrollbar towards different values, so the old one stops
  // first, also before a jump.
  if (scrollRoutine_) {
    StopRoutine(scrollRoutine_);
    scrollRoutine_ = {};
  }
  if (!withAnimation) {
    if (LevelsScroll) LevelsScroll->SetValue(value);
    return;
  }
  scrollRoutine_ = StartRoutine(SetScrollLevels(value));
}

// ScrollSpeed is in scroll value per second of real time: at 2, the full way from 0 to 1 takes
// half a second. The scrollbar is tested again on each pass, as it may go away during a wait.
engine::Routine LevelsWindow::SetScrollLevels(float newValue) {
  while (LevelsScroll && !Approximately(LevelsScroll->Value(), newValue)) {
    LevelsScroll->SetValue(
        MoveTowards(LevelsScroll->Value(), newValue, engine::Time::UnscaledDeltaTime() * ScrollSpeed));
    co_await engine::NextFrame{};
  }
  // Clears the handle so that the next selection doesn't try to stop a finished slide.
  scrollRoutine_ = {};
}

void LevelsWindow::DescribeFields(engine::Fields<LevelsWindow>& f) {
  f.Add("LevelRef", &LevelsWindow::LevelRef)
      .Add("BackGroundParent", &LevelsWindow::BackGroundParent)
      .Add("LevelsScroll", &LevelsWindow::LevelsScroll)
      .Add("ScrollSpeed", &LevelsWindow::ScrollSpeed);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<LevelsWindow, BaseWindow>("LevelsWindow");
}

}  // namespace game
