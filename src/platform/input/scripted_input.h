#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/key_code.h"
#include "platform/scenes/project_settings.h"

namespace engine {

class Input;

// Timed input from a file (`--input FILE`, and tests): a JSON list of events,
// each seen in the frame it names (the first frame of a run is frame 1):
//   {"frame": 10, "down": "D"}          key pressed (a key name as labels show it)
//   {"frame": 40, "up": "D"}            key released
//   {"frame": 12, "mouse": [800, 400]}  pointer at screen pixels, origin bottom left
//   {"frame": 30, "axis": {"Horizontal": 1}}  axis held at a value until set again
//   {"frame": 50, "touches": [[100, 900]]}    the fingers on the screen from then on ([] lifts them);
//                                             each place in the list is one finger, and null lifts
//                                             that finger alone: [null, [1100, 140]]
//   {"frame": 300, "script": "level1.json"}   the events of another script, its frame 1 being
//                                             this frame (a path from this file's folder)
// An entry may combine several of these. A script that plays another one can be
// built from recorded parts, such as a way through the menus and then a level's route. Events go through the same paths
// as a device's, so a script presses keys exactly as a player does.
class ScriptedInput {
 public:
  // Throws LoadError naming the file, the JSON location (for example /3/down)
  // and what was expected: an unknown key or axis name, a wrong type, a missing frame.
  static std::unique_ptr<ScriptedInput> Load(const std::filesystem::path& file,
                                             const std::vector<InputAxisSettings>& axes);

  // Reports the events of `frame` to `input`; frames must come in increasing order.
  void Apply(std::int64_t frame, Input& input);

 private:
  struct KeyDown {
    KeyCode key;
  };
  struct KeyUp {
    KeyCode key;
  };
  struct MouseAt {
    glm::vec2 position;
  };
  struct AxisValue {
    std::string axis;
    float value;
  };
  struct Fingers {
    std::vector<std::optional<glm::vec2>> positions;  // by finger; none for a finger that is up
  };
  struct FocusLost {};
  using Action = std::variant<KeyDown, KeyUp, MouseAt, AxisValue, Fingers, FocusLost>;
  struct Event {
    std::int64_t frame;
    Action action;
  };

  explicit ScriptedInput(std::vector<Event> events) : events_(std::move(events)) {}
  // Appends the events of `file`, each `frameOffset` frames later than it names;
  // `playing` holds the scripts that led here, so that none plays itself.
  static void ReadEvents(const std::filesystem::path& file, const std::string& name,
                         const std::vector<InputAxisSettings>& axes, std::int64_t frameOffset,
                         std::vector<std::filesystem::path>& playing, std::vector<Event>& events);
  void SetFingers(const std::vector<std::optional<glm::vec2>>& positions, Input& input);

  std::vector<Event> events_;  // by frame, file order within a frame
  std::size_t next_ = 0;
  const std::vector<std::optional<glm::vec2>>* fingers_ = nullptr;  // the last touches event applied
};

}  // namespace engine
