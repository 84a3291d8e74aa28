/*
 * Implements the helpers that need complete engine types, which lets the header manage with
 * forward declarations. Position setters go through SetWorld or SetLocal, and image size setters
 * through RectOf, so the reading and null handling sit in one place. Nothing is stored between
 * calls; SetSelectedObject is the one helper here that depends on outside state, the profile's
 * input type and the current event system.
 */
#include "core/extensions.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "core/player_profile.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/contact_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace game {

glm::vec2 Extensions::GetDirectionTo(const engine::Transform& from, const engine::Transform& to) {
  // The vector is normalised in 3D before z is dropped, so it can be shorter than 1: from (0, 0,
  // 0) to (3, 0, 4) it is (0.6, 0).
  return glm::vec2(GetDirectionTo(from.Position(), to.Position()));
}

glm::vec3 Extensions::GetDirectionTo(const glm::vec3& pos, const glm::vec3& target) {
  const glm::vec3 delta = target - pos;
  const float squared = glm::dot(delta, delta);
  // Equal points have length 0, and dividing by it would give NaN components that spread into
  // whatever uses the direction.
  return squared == 0.0f ? glm::vec3(0.0f) : delta / std::sqrt(squared);
}

glm::vec2 Extensions::GetDirectionTo(const glm::vec2& pos, const glm::vec2& target) {
  const glm::vec2 delta = target - pos;
  const float squared = glm::dot(delta, delta);
  return squared == 0.0f ? glm::vec2(0.0f) : delta / std::sqrt(squared);
}

namespace {
// Axis is the vector index, 0 for x, 1 for y, 2 for z. The position is read whole, changed in one
// component and set whole, so the other two are written back as read.
template <int Axis>
void SetWorld(engine::Transform& t, float value) {
  glm::vec3 p = t.Position();
  p[Axis] = value;
  t.SetPosition(p);
}
// Like SetWorld, but on the position relative to the parent.
template <int Axis>
void SetLocal(engine::Transform& t, float value) {
  glm::vec3 p = t.LocalPosition();
  p[Axis] = value;
  t.SetLocalPosition(p);
}
}  // namespace

void Extensions::SetX(engine::Transform& t, float value) { SetWorld<0>(t, value); }
void Extensions::SetY(engine::Transform& t, float value) { SetWorld<1>(t, value); }
void Extensions::SetZ(engine::Transform& t, float value) { SetWorld<2>(t, value); }
void Extensions::SetLocalX(engine::Transform& t, float value) { SetLocal<0>(t, value); }
void Extensions::SetLocalY(engine::Transform& t, float value) { SetLocal<1>(t, value); }
void Extensions::SetLocalZ(engine::Transform& t, float value) { SetLocal<2>(t, value); }

void Extensions::SetActive(engine::Component* component, bool value) {
  if (component) component->GetGameObject().SetActive(value);
}

// A null component clears the focus. The touch screen test comes first, so there even a null
// leaves the focus as it was unless selectInTouchInput is set.
void Extensions::SetSelectedObject(engine::Component* component, bool selectInTouchInput) {
  if (!selectInTouchInput && PlayerProfile::GetInputType() == InputType::TouchScreen) return;
  if (engine::EventSystem* events = engine::EventSystem::Current())
    events->SetSelectedGameObject(component ? &component->GetGameObject() : nullptr);
}

// A contact without another collider yields 0, which a caller cannot tell from an object that
// really is on layer 0.
int Extensions::Layer(const engine::Contact2D& contact) { return contact.other ? Layer(*contact.other) : 0; }
int Extensions::Layer(const engine::Collider2D& collider) { return collider.GetGameObject().Layer(); }

void Extensions::SetStartColorAlpha(engine::LineRenderer& line, float alpha) { line.startColor.a = alpha; }
void Extensions::SetEndColorAlpha(engine::LineRenderer& line, float alpha) { line.endColor.a = alpha; }

// SetSize takes both dimensions, so the one that should stay is read back and passed along.
void Extensions::SetSizeX(engine::SpriteRenderer& sprite, float x) { sprite.SetSize({x, sprite.Size().y}); }
void Extensions::SetSizeY(engine::SpriteRenderer& sprite, float y) { sprite.SetSize({sprite.Size().x, y}); }
void Extensions::SetSize(engine::SpriteRenderer& sprite, glm::vec2 size) { sprite.SetSize(size); }

void Extensions::SetAncoredX(engine::RectTransform& rect, float value) { rect.anchoredPosition.x = value; }
void Extensions::SetAncoredY(engine::RectTransform& rect, float value) { rect.anchoredPosition.y = value; }

namespace {
// Null when the image's object has no RectTransform; the three setters below then leave the image
// unchanged.
engine::RectTransform* RectOf(engine::Image& image) {
  return image.GetGameObject().GetComponent<engine::RectTransform>();
}
}  // namespace

void Extensions::SetSize(engine::Image& image, glm::vec2 size) {
  if (auto* rect = RectOf(image)) rect->sizeDelta = size;
}
void Extensions::SetSizeX(engine::Image& image, float x) {
  if (auto* rect = RectOf(image)) rect->sizeDelta.x = x;
}
void Extensions::SetSizeY(engine::Image& image, float y) {
  if (auto* rect = RectOf(image)) rect->sizeDelta.y = y;
}

std::string Extensions::Demangle(const char* name) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so it must be released with std::free and not
  // with delete.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  // A name that cannot be demangled is returned as it came. The returned string is built before
  // the buffer is freed.
  return status == 0 && readable ? readable.get() : name;
}

}  // namespace game
