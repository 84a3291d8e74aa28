#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
  std::string context;  // name of the context object, empty when none was given
};

// The error log. Game code writes fixed message texts that tests compare, so the
// message is kept apart from its decoration (level and context name).
class Log {
 public:
  static void Info(std::string_view message, const Object* context = nullptr);
  static void Warning(std::string_view message, const Object* context = nullptr);
  static void Error(std::string_view message, const Object* context = nullptr);

  // Error lines written since the program started; the frame report prints it.
  static int ErrorCount();

  // The line as printed on standard error.
  static std::string Format(const LogEntry& entry);

 private:
  friend class LogCapture;
  static void Write(LogLevel level, std::string_view message, const Object* context);
};

// Collects every entry written while it exists instead of printing it; captures nest.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  std::vector<std::string> Messages(LogLevel level) const;
  bool Contains(std::string_view message) const;
  void Clear() { entries_.clear(); }

 private:
  friend class Log;
  std::vector<LogEntry> entries_;
  LogCapture* previous_;
};

}  // namespace engine
