/*
 * Builds a full-screen card in code and keeps one reference to the open one, which Open and IsOpen
 * consult. Close is reached in three ways: by the timed routine, by a key seen in the update and
 * by a click on the background button.
 */
#include "platform/ads/advert_card.h"

#include "platform/input/input.h"
#include "platform/objects/game_object.h"
#include "platform/objects/world.h"
#include "platform/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace engine {
namespace {
Ref<AdvertCard>& OpenCard() {
  static Ref<AdvertCard> card;
  return card;
}

RectTransform& Stretch(GameObject& object) {
  auto& rect = object.AddComponent<RectTransform>();
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {1.0f, 1.0f};
  rect.sizeDelta = {0.0f, 0.0f};
  return rect;
}
}  // namespace

AdvertCard& AdvertCard::Open(float seconds) {
  // While a card is open a second call returns it as it is, and the new `seconds` is ignored.
  if (AdvertCard* open = OpenCard().Get()) return *open;
  GameObject& root = GameObject::Create("Interstitial");
  Runtime::Current().GetScenes().DontDestroyOnLoad(root);
  root.AddComponent<Canvas>().sortingOrder = kSortingOrder;
  GameObject& background = GameObject::Create("Card", &root.GetTransform());
  Stretch(background);
  auto& image = background.AddComponent<Image>();
  image.color = {0.05f, 0.06f, 0.12f, 0.96f};
  auto& closer = background.AddComponent<Button>();
  closer.targetGraphic = &image;
  // All state colours equal the image's own, so the button covering the card shows no tint when
  // hovered or pressed.
  closer.normalColor = closer.highlightedColor = closer.pressedColor = closer.selectedColor = image.color;
  auto& card = root.AddComponent<AdvertCard>();
  // OnStart reads this to time the closing, so it must be set before the start hook runs.
  card.seconds_ = seconds;
  Ref<AdvertCard> self(&card);
  closer.onClick.Subscribe([self] {
    if (self) self->Close();
  });
  OpenCard() = self;
  if (EventSystem* events = EventSystem::Current()) events->SetModal(&root);
  return card;
}

bool AdvertCard::IsOpen() { return static_cast<bool>(OpenCard()); }

void AdvertCard::OnStart() { StartRoutine(CloseAfter(seconds_)); }

void AdvertCard::OnUpdate() {
  const Input& input = Runtime::Current().GetInput();
  for (KeyCode key : {KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Escape, JoystickButtonKey(0)})
    if (input.GetKeyDown(key)) {
      Close();
      return;
    }
}

Routine AdvertCard::CloseAfter(float seconds) {
  // Counts real seconds, so a paused or slowed game clock does not hold the card open.
  co_await WaitRealSeconds{seconds};
  Close();
}

void AdvertCard::Close() {
  // Emptied first, so that IsOpen is false at once and Open can build a new card, whenever the
  // destruction takes effect.
  OpenCard().Reset();
  Destroy(GetGameObject());
}

}  // namespace engine
