/*
 * Holds the one journal shared by the recorders, filters it by hook, and registers the component
 * under its name during static initialisation.
 */
#include "support/hook_recorder.h"

#include "platform/resources/type_registry.h"

namespace test {

std::vector<std::string>& HookRecorder::Journal() {
  static std::vector<std::string> journal;
  return journal;
}

std::vector<std::string> HookRecorder::Only(const std::string& hook) {
  std::vector<std::string> lines;
  // The dot must precede the hook: "able" does not match "Box.enable".
  for (const std::string& line : Journal())
    if (line.size() > hook.size() && line.compare(line.size() - hook.size(), hook.size(), hook) == 0 &&
        line[line.size() - hook.size() - 1] == '.')
      lines.push_back(line);
  return lines;
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<HookRecorder>("HookRecorder");
}

}  // namespace test
