/*
 * Reads a script of timed input into one flat list of events and replays it into Input frame by
 * frame. Load lets ReadEvents check and append the entries, calling itself for a script that plays
 * another, then sorts the list by frame. Since names, types and ranges are checked there, Apply
 * can hand events on without checks of its own. Apply walks the list with a cursor that only moves
 * forward, and touch events go through SetFingers, which compares each with the one before.
 */
#include "platform/input/scripted_input.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "platform/input/input.h"
#include "platform/resources/json_file.h"
#include "platform/scenes/load_context.h"

namespace engine {

namespace {

// Inherits the call operator of each lambda given to it, so std::visit picks the one that takes
// the event's type. An action type without a lambda does not compile.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Script fingers get ids no touch screen hands out, so they never merge with a real finger.
std::int64_t ScriptFingerId(std::size_t index) { return -1 - static_cast<std::int64_t>(index); }

glm::vec2 ReadPoint(const nlohmann::json& value, LoadContext& context) {
  constexpr std::string_view what = "a screen position [x, y] in pixels";
  if (!value.is_array() || value.size() != 2) context.Expected(what, value);
  return {context.Float(value[0], what), context.Float(value[1], what)};
}

KeyCode ReadKey(const nlohmann::json& value, LoadContext& context) {
  if (!value.is_string()) context.Expected("a key name such as \"Space\" or \"A\"", value);
  return KeyCodeFromName(value.get<std::string>(), context);
}

std::int64_t ReadFrame(const nlohmann::json& entry, LoadContext& context) {
  // Must come before the lookup below, because reading a missing key of a const JSON object is
  // undefined.
  if (!entry.contains("frame")) context.Fail("expected a \"frame\": the frame number of the event, counted from 1");
  const nlohmann::json& value = entry["frame"];
  auto scope = context.Enter("frame");
  // An unsigned number too large for a signed 64-bit integer turns negative in get, so the test
  // against 1 refuses it as well.
  if (!value.is_number_integer() || value.get<std::int64_t>() < 1)
    context.Expected("a whole frame number of 1 or more", value);
  return value.get<std::int64_t>();
}

std::string AxisNames(const std::vector<InputAxisSettings>& axes) {
  std::string names;
  for (const InputAxisSettings& axis : axes) names += (names.empty() ? "\"" : ", \"") + axis.name + "\"";
  return names.empty() ? "none" : names;
}

}  // namespace

std::unique_ptr<ScriptedInput> ScriptedInput::Load(const std::filesystem::path& file,
                                                   const std::vector<InputAxisSettings>& axes) {
  std::vector<std::filesystem::path> playing;
  std::vector<Event> events;
  ReadEvents(file, file.string(), axes, 0, playing, events);
  // Events of a played script are appended where its entry stands, so frames can be out of order:
  // a script played at 300 may add frame 340 before the outer file's 310. The sort must be stable
  // so that events of one frame keep the order in which they were read.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });
  return std::unique_ptr<ScriptedInput>(new ScriptedInput(std::move(events)));
}

void ScriptedInput::ReadEvents(const std::filesystem::path& file, const std::string& name,
                               const std::vector<InputAxisSettings>& axes, std::int64_t frameOffset,
                               std::vector<std::filesystem::path>& playing, std::vector<Event>& events) {
  const std::filesystem::path path = std::filesystem::absolute(file);
  const nlohmann::json json = ReadJsonFile(path, name);
  LoadContext context(name, nullptr, nullptr);
  if (!json.is_array()) context.Expected("a list of timed input events", json);
  // The canonical form makes different spellings of one path compare equal in the check for
  // scripts already playing.
  playing.push_back(std::filesystem::weakly_canonical(path));

  for (std::size_t i = 0; i < json.size(); ++i) {
    const nlohmann::json& entry = json[i];
    auto scope = context.Enter(i);
    if (!entry.is_object()) context.Expected("an event object such as {\"frame\": 10, \"down\": \"D\"}", entry);
    const std::int64_t named = ReadFrame(entry, context);
    // Tested by subtraction, before the sum, because the addition itself would overflow. The
    // offset is never negative: it starts at 0 and grows by frames of 1 or more, less 1.
    if (named > std::numeric_limits<std::int64_t>::max() - frameOffset) {
      auto frameScope = context.Enter("frame");
      context.Fail(
          fmt::format("expected a frame that stays a 64-bit number when played from frame {}", frameOffset + 1));
    }
    const std::int64_t frame = named + frameOffset;
    std::size_t actions = 0;
    // The JSON library keeps object keys sorted, so the actions of one entry are appended in
    // alphabetical order of their keys, not as written: "down" comes before "up", and a press and
    // release in one entry happen in that order.
    for (const auto& [key, value] : entry.items()) {
      if (key == "frame") continue;
      auto field = context.Enter(key);
      ++actions;
      if (key == "down") {
        events.push_back({frame, KeyDown{ReadKey(value, context)}});
      } else if (key == "up") {
        events.push_back({frame, KeyUp{ReadKey(value, context)}});
      } else if (key == "mouse") {
        events.push_back({frame, MouseAt{ReadPoint(value, context)}});
      } else if (key == "axis") {
        if (!value.is_object())
          context.Expected("an object of axis names and values, such as {\"Horizontal\": 1}", value);
        for (const auto& [axis, amount] : value.items()) {
          auto axisScope = context.Enter(axis);
          const std::string& axisName = axis;  // lambdas cannot capture structured bindings before clang 16
          if (std::none_of(axes.begin(), axes.end(), [&](const InputAxisSettings& a) { return a.name == axisName; }))
            context.Fail(fmt::format("expected an axis of project.json ({}), got \"{}\"", AxisNames(axes), axis));
          const std::optional<float> number = ContentFloat(amount);
          // ContentFloat may give no number, so that is tested before the range.
          if (!number || *number < -1.0f || *number > 1.0f) context.Expected("an axis value from -1 to 1", amount);
          events.push_back({frame, AxisValue{axis, *number}});
        }
      } else if (key == "touches") {
        if (!value.is_array()) context.Expected("a list of finger positions [[x, y], ...]", value);
        Fingers fingers;
        for (std::size_t f = 0; f < value.size(); ++f) {
          auto fingerScope = context.Enter(f);
          // The empty place is kept, because a finger is known by its place in the list; dropping
          // it would shift the later fingers to other ids.
          if (value[f].is_null())
            fingers.positions.emplace_back();
          else
            fingers.positions.emplace_back(ReadPoint(value[f], context));
        }
        events.push_back({frame, std::move(fingers)});
      } else if (key == "script") {
        if (!value.is_string()) context.Expected("the path of another input script, from this file's folder", value);
        const std::filesystem::path other = file.parent_path() / value.get<std::string>();
        // Only the chain of scripts now being read is searched, so one script may be played
        // several times in a row, but not from within itself.
        if (std::find(playing.begin(), playing.end(),
                      std::filesystem::weakly_canonical(std::filesystem::absolute(other))) != playing.end())
          context.Fail(
              fmt::format("expected a script that is not playing already, got \"{}\", which would play forever",
                          value.get<std::string>()));
        // The offset is one less than the frame because frames count from 1: played at 300, the
        // other script's frame 1 becomes 1 + 299 = 300.
        ReadEvents(other, other.string(), axes, frame - 1, playing, events);
      } else if (key == "focus") {
        if (value != "lost") context.Expected("\"lost\" (the window loses the keyboard)", value);
        events.push_back({frame, FocusLost{}});
      } else {
        context.Fail(
            fmt::format("unknown field \"{}\" of an input event (expected \"frame\", \"down\", \"up\", "
                        "\"mouse\", \"axis\", \"touches\", \"script\" or \"focus\")",
                        key));
      }
    }
    if (actions == 0)
      context.Fail(
          "expected an event: \"down\", \"up\", \"mouse\", \"axis\", \"touches\", \"script\" or \"focus\" besides "
          "\"frame\"");
  }
  // Removes this script from the chain so that a later entry of the caller can play it again.
  playing.pop_back();
}

void ScriptedInput::Apply(std::int64_t frame, Input& input) {
  // Using <= means that events of frames the caller skipped are still applied, late but in order.
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_)
    std::visit(Overloaded{
                   [&](const KeyDown& e) { input.PressKey(e.key); },
                   [&](const KeyUp& e) { input.ReleaseKey(e.key); },
                   [&](const MouseAt& e) { input.MoveMouse(e.position); },
                   [&](const AxisValue& e) { input.SetAxisValue(e.axis, e.value); },
                   [&](const Fingers& e) { SetFingers(e.positions, input); },
                   [&](const FocusLost&) { input.LoseWindowFocus(); },
               },
               events_[next_].action);
}

void ScriptedInput::SetFingers(const std::vector<std::optional<glm::vec2>>& positions, Input& input) {
  static const std::vector<std::optional<glm::vec2>> kNone;
  // Before the first touches event there is no earlier list, so it counts as one without fingers.
  const auto& before = fingers_ ? *fingers_ : kNone;
  // Runs over the longer list, so fingers beyond the end of a shorter new list are lifted. From
  // [a, b] to [null, c], finger 0 goes up at a, its last known position, and finger 1 moves to c.
  for (std::size_t i = 0; i < std::max(positions.size(), before.size()); ++i) {
    const std::optional<glm::vec2> was = i < before.size() ? before[i] : std::nullopt;
    const std::optional<glm::vec2> now = i < positions.size() ? positions[i] : std::nullopt;
    if (was && now)
      input.TouchMove(ScriptFingerId(i), *now);
    else if (now)
      input.TouchDown(ScriptFingerId(i), *now);
    else if (was)
      input.TouchUp(ScriptFingerId(i), *was);
  }
  // Keeps a pointer, not a copy. It points into events_, which must therefore not change once
  // playing has begun.
  fingers_ = &positions;
}

}  // namespace engine
