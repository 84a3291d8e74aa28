/*
 * Turns each message into an entry and sends it to one place: the innermost live capture if there
 * is one, standard error otherwise. Captures form a stack linked through previous_, with
 * ActiveCapture() holding the top. Format() adds the level and context name only on the printing
 * path, so a capture keeps the bare message.
 */
#include "platform/log.h"

#include <cstdio>

#include "platform/objects/component.h"
#include "platform/objects/game_object.h"

namespace engine {
namespace {

LogCapture*& ActiveCapture() {
  static LogCapture* capture = nullptr;
  return capture;
}

int& Errors() {
  static int errors = 0;
  return errors;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

// A component is known by the name of its object.
std::string ContextName(const Object* context) {
  if (!context) return {};
  if (const auto* component = dynamic_cast<const Component*>(context)) return component->GetGameObject().Name();
  return context->Name();
}

}  // namespace

void Log::Info(std::string_view message, const Object* context) { Write(LogLevel::Info, message, context); }
void Log::Warning(std::string_view message, const Object* context) { Write(LogLevel::Warning, message, context); }
void Log::Error(std::string_view message, const Object* context) { Write(LogLevel::Error, message, context); }

int Log::ErrorCount() { return Errors(); }

std::string Log::Format(const LogEntry& entry) {
  std::string line = LevelName(entry.level);
  line += ": ";
  line += entry.message;
  if (!entry.context.empty()) {
    line += " (";
    line += entry.context;
    line += ")";
  }
  return line;
}

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
  // Counted before the capture is looked up, so captured errors raise ErrorCount() too.
  if (level == LogLevel::Error) ++Errors();
  LogEntry entry{level, std::string(message), ContextName(context)};
  if (LogCapture* capture = ActiveCapture()) {
    capture->entries_.push_back(std::move(entry));
    return;
  }
  std::fprintf(stderr, "%s\n", Format(entry).c_str());
}

LogCapture::LogCapture() : previous_(ActiveCapture()) { ActiveCapture() = this; }

// Captures must end in reverse order of creation. With B made inside A, ending B makes A active
// again; ending A first would cut off B, and B's end would then leave the pointer on the dead A.
LogCapture::~LogCapture() { ActiveCapture() = previous_; }

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
  std::vector<std::string> result;
  for (const LogEntry& e : entries_)
    if (e.level == level) result.push_back(e.message);
  return result;
}

// Matches a whole message of any level, not part of one.
bool LogCapture::Contains(std::string_view message) const {
  for (const LogEntry& e : entries_)
    if (e.message == message) return true;
  return false;
}

}  // namespace engine
