/*
 * Swaps this level's pictures into the background layers found under the camera, once at start,
 * and does nothing without a camera or background.
 */
#include "world/level_backdrop.h"

#include "platform/objects/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/type_registry.h"
#include "world/back_ground_controller.h"
#include "world/camera_controller.h"

namespace game {

// Pictures and layers are paired by index up to the shorter list: with 3 pictures and 5 layers,
// layers 3 and 4 keep their sprites.
void LevelBackdrop::OnStart() {
  const CameraController* camera = CameraController::Instance();
  auto* background = camera ? camera->GetGameObject().GetComponentInChildren<BackGroundController>(true) : nullptr;
  if (!background) return;
  // The copy beside each picture may exist already or be made later from it.
  for (std::size_t i = 0; i < Pictures.size() && i < background->Backgrounds.size(); ++i) {
    // An empty entry still holds its place, so a gap at index 1 leaves layer 1 alone and index 2
    // still goes to layer 2.
    if (!Pictures[i]) continue;
    for (auto* picture : {background->Backgrounds[i].FirstSprite.Get(), background->Backgrounds[i].SecondSprite.Get()})
      if (picture) picture->SetSprite(Pictures[i]);
  }
}

void LevelBackdrop::DescribeFields(engine::Fields<LevelBackdrop>& f) { f.Add("Pictures", &LevelBackdrop::Pictures); }

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<LevelBackdrop>("LevelBackdrop");
}

}  // namespace game
