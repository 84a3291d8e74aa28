#include "core/extensions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

glm::vec2 Extensions::GetDirectionTo(const engine::Transform& from, const engine::Transform& to) {
  return glm::vec2(GetDirectionTo(from.Position(), to.Position()));
}

glm::vec3 Extensions::GetDirectionTo(const glm::vec3& pos, const glm::vec3& target) {
  const glm::vec3 delta = target - pos;
  const float squared = glm::dot(delta, delta);
  return squared == 0.0f ? glm::vec3(0.0f) : delta / std::sqrt(squared);
}

glm::vec2 Extensions::GetDirectionTo(const glm::vec2& pos, const glm::vec2& target) {
  const glm::vec2 delta = target - pos;
  const float squared = glm::dot(delta, delta);
  return squared == 0.0f ? glm::vec2(0.0f) : delta / std::sqrt(squared);
}

namespace {
template <int Axis>
void SetWorld(engine::Transform& t, float value) {
  glm::vec3 p = t.Position();
  p[Axis] = value;
  t.SetPosition(p);
}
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

std::string Extensions::Demangle(const char* name) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && readable ? readable.get() : name;
}

}  // namespace game
