/*
 * Turns the axis settings into checked records once, then reduces held keys and stick positions to
 * one number per axis whenever Update runs. The constructor resolves key and stick names to codes,
 * so a wrong name stops loading instead of surfacing during play. Update stores its result in each
 * axis and Value only reads it, so readers see the numbers of the last Update, and an Override
 * shows from the next one.
 */
#include "platform/input/named_axes.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/log.h"
#include "platform/scenes/load_context.h"

namespace engine {

namespace {

std::optional<StickAxis> StickAxisFromName(std::string_view name) {
  if (name == "LeftX") return StickAxis::LeftX;
  if (name == "LeftY") return StickAxis::LeftY;
  if (name == "RightX") return StickAxis::RightX;
  if (name == "RightY") return StickAxis::RightY;
  return std::nullopt;
}

std::vector<KeyCode> ReadKeys(const std::vector<std::string>& names, std::string_view field, LoadContext& context) {
  auto scope = context.Enter(field);
  std::vector<KeyCode> keys;
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto item = context.Enter(i);
    keys.push_back(KeyCodeFromName(names[i], context));
  }
  return keys;
}

}  // namespace

glm::vec2 ApplyRadialDeadZone(glm::vec2 stick, float deadZone) {
  const float length = glm::length(stick);
  // This return also covers a length of 0, by which the last line would divide. With a dead zone
  // of 0.2, a stick at (0.6, 0) gives (0.6 - 0.2) / 0.8 = 0.5 and reads (0.5, 0). The cap keeps a
  // stick pushed further than 1 from reading past full deflection.
  if (length <= deadZone) return glm::vec2(0.0f);
  const float rescaled = std::min((length - deadZone) / (1.0f - deadZone), 1.0f);
  return stick * (rescaled / length);
}

NamedAxes::NamedAxes(const std::vector<InputAxisSettings>& settings) {
  LoadContext context("project.json", nullptr, nullptr);
  auto axesScope = context.Enter("axes");
  axes_.reserve(settings.size());
  for (std::size_t i = 0; i < settings.size(); ++i) {
    const InputAxisSettings& s = settings[i];
    auto item = context.Enter(i);
    Axis axis;
    axis.name = s.name;
    axis.negative = ReadKeys(s.negative, "negative", context);
    axis.positive = ReadKeys(s.positive, "positive", context);
    if (!s.gamepadAxis.empty()) {
      axis.stickAxis = StickAxisFromName(s.gamepadAxis);
      auto field = context.Enter("gamepad_axis");
      if (!axis.stickAxis)
        context.Fail(fmt::format("expected \"LeftX\", \"LeftY\", \"RightX\" or \"RightY\", got \"{}\"", s.gamepadAxis));
    }
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. 1 is
    // excluded because ApplyRadialDeadZone divides by 1 - deadZone.
    if (!(s.deadZone >= 0.0f && s.deadZone < 1.0f)) {
      auto field = context.Enter("dead_zone");
      context.Fail(fmt::format("expected a dead zone from 0 up to (not including) 1, got {}", s.deadZone));
    }
    axis.deadZone = s.deadZone;
    axes_.push_back(std::move(axis));
  }
}

float NamedAxes::KeysValue(const Axis& axis, const KeyStates& keys) {
  auto anyHeld = [&](const std::vector<KeyCode>& list) {
    return std::any_of(list.begin(), list.end(), [&](KeyCode k) { return keys.Held(k); });
  };
  // Keys of both directions held together cancel to 0; a second key of the same direction adds
  // nothing.
  return (anyHeld(axis.positive) ? 1.0f : 0.0f) - (anyHeld(axis.negative) ? 1.0f : 0.0f);
}

float NamedAxes::StickValue(const Axis& axis, const Gamepads& pads) {
  if (!axis.stickAxis) return 0.0f;
  const bool left = *axis.stickAxis == StickAxis::LeftX || *axis.stickAxis == StickAxis::LeftY;
  const bool x = *axis.stickAxis == StickAxis::LeftX || *axis.stickAxis == StickAxis::RightX;
  const glm::vec2 stick = ApplyRadialDeadZone(pads.StickValue(left ? Stick::Left : Stick::Right), axis.deadZone);
  return x ? stick.x : stick.y;
}

void NamedAxes::Update(const KeyStates& keys, const Gamepads& pads) {
  for (Axis& axis : axes_) {
    if (axis.scripted) {
      axis.value = *axis.scripted;
      continue;
    }
    const float fromKeys = KeysValue(axis, keys);
    const float fromStick = StickValue(axis, pads);
    // A tie goes to the keys: keys at 1 against a stick at -1 give 1.
    axis.value = std::abs(fromStick) > std::abs(fromKeys) ? fromStick : fromKeys;
  }
}

int NamedAxes::Find(std::string_view name) const {
  // With duplicate names the first axis wins. An index stays good because the list never changes
  // after construction.
  for (std::size_t i = 0; i < axes_.size(); ++i)
    if (axes_[i].name == name) return static_cast<int>(i);
  return -1;
}

float NamedAxes::Value(std::string_view name) const {
  const int index = Find(name);
  if (index >= 0) return axes_[static_cast<std::size_t>(index)].value;
  if (std::find(reportedUnknown_.begin(), reportedUnknown_.end(), name) == reportedUnknown_.end()) {
    reportedUnknown_.emplace_back(name);
    Log::Error(fmt::format("Input axis \"{}\" is not set up in the \"axes\" of project.json", name));
  }
  return 0.0f;
}

// The index must be a result of Find other than -1.
void NamedAxes::Override(int index, float value) {
  axes_[static_cast<std::size_t>(index)].scripted = std::clamp(value, -1.0f, 1.0f);
}

}  // namespace engine
