#include "platform/ui/event_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/input/input.h"
#include "platform/objects/game_object.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"
#include "platform/time/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace engine {
namespace {

Ref<EventSystem>& CurrentEventSystem() {
  static Ref<EventSystem> current;
  return current;
}

// A held direction repeats after this long, then at this interval (real time).
constexpr float kRepeatDelay = 0.5f;
constexpr float kRepeatInterval = 0.1f;
constexpr float kMoveThreshold = 0.5f;

glm::vec2 Cardinal(glm::vec2 move) {
  if (std::fabs(move.x) < kMoveThreshold && std::fabs(move.y) < kMoveThreshold) return glm::vec2(0.0f);
  return std::fabs(move.x) >= std::fabs(move.y) ? glm::vec2(move.x > 0 ? 1.0f : -1.0f, 0.0f)
                                                : glm::vec2(0.0f, move.y > 0 ? 1.0f : -1.0f);
}

// The search starts at the object itself and climbs, so the nearest canvas wins when canvases are
// nested.
const Canvas* CanvasOf(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->Parent())
    if (const auto* canvas = o->GetComponent<Canvas>()) return canvas;
  return nullptr;
}

// The topmost object under `point` in a canvas: later siblings draw over earlier
// ones and children over parents, so the last hit of a depth-first walk wins.
// `within`: the rectangle `object` lies in, worked out once on the way down.
void FindTopmost(GameObject& object, const UiRect& within, glm::vec2 point, GameObject*& topmost) {
  if (!object.ActiveInHierarchy()) return;
  if (const auto* rect = object.GetComponent<RectTransform>(); rect && rect->RectIn(within).Contains(point)) {
    const auto* graphic = object.GetComponent<Graphic>();
    if ((graphic && graphic->raycastTarget && graphic->IsEnabled()) || object.GetComponent<Selectable>())
      topmost = &object;
  }
  if (object.ChildCount() == 0) return;
  const UiRect childrenWithin = RectTransform::ChildrenRect(object, within);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) FindTopmost(object.Child(i), childrenWithin, point, topmost);
}

}  // namespace

EventSystem* EventSystem::Current() { return CurrentEventSystem().Get(); }

void EventSystem::OnEnable() {
  // The system enabled last becomes the current one.
  CurrentEventSystem() = Ref<EventSystem>(this);
  // Room for the controls of a full menu, so that the first arrow pressed in
  // play does not grow the list.
  controls_.reserve(kControlsRoom);
}

void EventSystem::OnUpdate() {
  Runtime& runtime = Runtime::Current();
  Process(UiInputFrame::FromDevices(runtime.GetInput(), runtime.GetProject()));
}

UiInputFrame UiInputFrame::FromDevices(const Input& input, const ProjectSettings& project) {
  UiInputFrame frame;
  frame.screenSize = glm::vec2(kLogicalScreenSize);
  frame.realDeltaTime = Time::UnscaledDeltaTime();
  if (input.MousePresent())
    frame.AddPointer({kMousePointerId, input.MousePosition(), input.GetKeyDown(KeyCode::Mouse0),
                      input.GetKey(KeyCode::Mouse0), input.GetKeyUp(KeyCode::Mouse0)});
  for (int i = 0; i < input.TouchCount(); ++i) {
    const Touch& touch = input.GetTouch(i);
    frame.AddPointer({touch.fingerId, touch.position, touch.phase == TouchPhase::Began,
                      touch.phase != TouchPhase::Ended, touch.phase == TouchPhase::Ended});
  }
  auto axis = [&](const char* name) {
    for (const InputAxisSettings& a : project.Axes())
      if (a.name == name) return input.GetAxis(name);
    return 0.0f;
  };
  auto key = [&](KeyCode k) { return input.GetKey(k) ? 1.0f : 0.0f; };
  // The d-pad is buttons 11..14 (up, down, left, right); arrows also feed the axes,
  // but a project may not bind them there.
  frame.move.x = axis("Horizontal") + key(KeyCode::RightArrow) - key(KeyCode::LeftArrow) + key(JoystickButtonKey(14)) -
                 key(JoystickButtonKey(13));
  frame.move.y = axis("Vertical") + key(KeyCode::UpArrow) - key(KeyCode::DownArrow) + key(JoystickButtonKey(11)) -
                 key(JoystickButtonKey(12));
  frame.move = glm::clamp(frame.move, glm::vec2(-1.0f), glm::vec2(1.0f));
  frame.submit = input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::KeypadEnter) ||
                 input.GetKeyDown(JoystickButtonKey(0));
  return frame;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  // Selecting the focused object again sends no second OnDeselect and OnSelect.
  if (selected_.Get() == object) return;
  if (GameObject* old = selected_.Get())
    if (auto* control = old->GetComponent<Selectable>()) control->OnDeselect();
  // The focus changes between the two hooks: OnDeselect still finds the old object selected,
  // OnSelect already finds the new one.
  selected_ = object;
  if (object)
    if (auto* control = object->GetComponent<Selectable>()) control->OnSelect();
}

void EventSystem::SetModal(GameObject* modal) { modal_ = modal; }

void EventSystem::CollectCanvases() {
  // Higher sorting orders draw, and so catch pointers, on top.
  Runtime::Current().GetRenderSystem().CollectCanvases(canvases_);
}

Selectable* EventSystem::ControlAt(glm::vec2 screenPoint, glm::vec2 screenSize) {
  GameObject* topmost = nullptr;
  for (Canvas* canvas : canvases_) {
    GameObject* hit = nullptr;
    GameObject& root = canvas->GetGameObject();
    const RectTransform* rootRect = root.GetComponent<RectTransform>();
    FindTopmost(root, rootRect ? rootRect->ParentRect() : UiRect{}, canvas->ScreenToCanvas(screenPoint, screenSize),
                hit);
    if (hit) topmost = hit;
  }
  for (GameObject* o = topmost; o; o = o->Parent()) {
    if (auto* control = o->GetComponent<Selectable>()) return control->IsInteractable() ? control : nullptr;
    if (o->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

EventSystem::PointerState& EventSystem::StateOf(std::int64_t id) {
  // The whole array is searched for the id before a free slot is taken; otherwise a pointer in a
  // later slot could get a second state once an earlier slot is freed.
  for (PointerState& state : pointers_)
    if (state.inUse && state.id == id) return state;
  for (PointerState& state : pointers_)
    if (!state.inUse) {
      state = PointerState{id, true, false, {}, {}};
      return state;
    }
  return pointers_.back();  // more pointers than fingers: the last slot is shared
}

PointerEvent EventSystem::MakeEvent(const UiInputFrame::Pointer& pointer, glm::vec2 screenSize,
                                    const Selectable* target) const {
  PointerEvent event{pointer.id, pointer.screenPosition, pointer.screenPosition};
  if (target)
    if (const Canvas* canvas = CanvasOf(target->GetGameObject()))
      event.canvasPosition = canvas->ScreenToCanvas(pointer.screenPosition, screenSize);
  return event;
}

void EventSystem::Process(const UiInputFrame& input) {
  CollectCanvases();
  for (Canvas* canvas : canvases_) canvas->SetScreenSize(input.screenSize);
  for (PointerState& state : pointers_) state.seen = false;
  for (int i = 0; i < input.pointerCount; ++i) Route(input.pointers[static_cast<std::size_t>(i)], input.screenSize);
  // A pointer that is gone (a lifted finger, a mouse that left) ends without a click.
  for (PointerState& state : pointers_) {
    if (!state.inUse || state.seen) continue;
    const PointerEvent event{state.id, {}, {}};
    if (Selectable* hovered = state.hovered.Get()) hovered->OnPointerExit(event);
    if (Selectable* pressed = state.pressed.Get()) pressed->OnPointerUp(event);
    state = PointerState{};
  }
  if (modal_ && modal_->ActiveInHierarchy()) return;

  const glm::vec2 direction = Cardinal(input.move);
  if (direction == glm::vec2(0.0f)) {
    lastMove_ = direction;
  } else if (direction != lastMove_) {
    lastMove_ = direction;
    moveRepeatIn_ = kRepeatDelay;
    Navigate(direction);
  } else if ((moveRepeatIn_ -= input.realDeltaTime) <= 0.0f) {
    moveRepeatIn_ = kRepeatInterval;
    Navigate(direction);
  }

  if (input.submit)
    if (GameObject* selected = selected_.Get())
      if (auto* control = selected->GetComponent<Selectable>(); control && control->IsInteractable())
        control->OnSubmit();
}

void EventSystem::Route(const UiInputFrame::Pointer& pointer, glm::vec2 screenSize) {
  PointerState& state = StateOf(pointer.id);
  state.seen = true;
  Selectable* target = ControlAt(pointer.screenPosition, screenSize);

  // The old control hears its exit before the new one hears its enter.
  if (state.hovered.Get() != target) {
    if (Selectable* old = state.hovered.Get()) old->OnPointerExit(MakeEvent(pointer, screenSize, old));
    state.hovered = Ref<Selectable>(target);
    if (target) target->OnPointerEnter(MakeEvent(pointer, screenSize, target));
  }
  if (pointer.wentDown) {
    // A press on nothing stores null, so sliding onto a control afterwards neither drags nor
    // clicks it.
    state.pressed = Ref<Selectable>(target);
    // The press first, then the focus: a control that learns of its press in
    // OnPointerDown is already pressed when it is selected.
    // A press on nothing keeps the focus where it was, so that the keys and
    // the pad go on working from there.
    if (target) {
      target->OnPointerDown(MakeEvent(pointer, screenSize, target));
      SetSelectedGameObject(&target->GetGameObject());
    }
  } else if (pointer.held) {
    // Drags follow the pressed control even when the pointer has left its rectangle, and begin the
    // frame after the press.
    if (Selectable* pressed = state.pressed.Get()) pressed->OnDrag(MakeEvent(pointer, screenSize, pressed));
  }
  // Tested apart from wentDown, so a tap that starts and ends within one frame still clicks.
  if (pointer.wentUp) {
    if (Selectable* pressed = state.pressed.Get()) {
      const PointerEvent event = MakeEvent(pointer, screenSize, pressed);
      // Up comes before the click, so the control has left its pressed state when its click
      // handler runs.
      pressed->OnPointerUp(event);
      if (pressed == target) pressed->OnPointerClick(event);
    }
    state.pressed.Reset();
  }
}

void EventSystem::CollectControls() {
  // Controls live under the canvases: walking those costs what the interface
  // holds, not what the whole world does. Creation order, as a walk of the
  // world gives, settles ties between equally good neighbours.
  controls_.clear();
  for (Canvas* canvas : canvases_)
    canvas->GetGameObject().VisitComponentsInTree<Selectable>([this](Selectable& control) {
      if (!control.IsBeingDestroyed() && control.IsActiveAndEnabled() && control.IsInteractable() && control.Rect())
        controls_.push_back(&control);
    });
  std::sort(controls_.begin(), controls_.end(),
            [](const Selectable* a, const Selectable* b) { return a->CreationOrder() < b->CreationOrder(); });
  // A canvas inside another one is walked twice.
  controls_.erase(std::unique(controls_.begin(), controls_.end()), controls_.end());
}

void EventSystem::Navigate(glm::vec2 direction) {
  auto* current = selected_ ? selected_->GetComponent<Selectable>() : nullptr;
  if (!current || !current->Rect()) return;
  if (current->OnMove(direction)) return;
  const glm::vec2 from = current->Rect()->CanvasRect().Center();

  CollectControls();
  Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Selectable* candidate : controls_) {
    if (candidate == current) continue;
    const glm::vec2 offset = candidate->Rect()->CanvasRect().Center() - from;
    const float along = glm::dot(offset, direction);
    if (along <= 0.0f) continue;
    // Straight ahead beats slightly closer but off to the side.
    const float across = std::fabs(offset.x * direction.y - offset.y * direction.x);
    const float score = along + 2.0f * across;
    if (score < bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  if (best) SetSelectedGameObject(&best->GetGameObject());
}

namespace {
[[maybe_unused]] const bool registered = RegisterComponent<EventSystem>("EventSystem");
}

}  // namespace engine
