#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

// The player's profile: ints and floats by string key, kept as one JSON file.
//
// Changes stay in memory until Flush(), which the frame loop calls at the end of
// every frame and which costs nothing when nothing changed. A write replaces the
// file atomically (temporary file, fsync, rename, fsync of the folder), so a crash
// leaves either the old or the new profile on disk. A file that cannot be read is
// moved aside under a fresh name, never overwritten, and the profile starts empty.
// Nothing here throws; problems become one error line each.
class KeyValueStore {
 public:
  // Loads `file` if it exists. Its folder is created on the first write. An empty
  // path makes a store that lives in memory only.
  explicit KeyValueStore(std::filesystem::path file);
  static KeyValueStore InMemory();

  // Writes pending changes, like a last Flush().
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // A key holding the other type reads as `defaultValue`, like a missing one.
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;

  // Setting a key replaces its value whatever type it held. A float that is not
  // finite is refused with an error line: JSON has no way to store it.
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);

  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // True while there are changes that are not on disk yet.
  bool Dirty() const { return dirty_; }

  // Writes the profile if it changed since the last successful write. When the
  // folder cannot be written the values stay in memory, the first failure is
  // reported and later flushes retry quietly until one succeeds, each failure
  // doubling the number of flushes skipped before the next try (up to
  // kMostSkippedFlushes), so a full disk does not cost a write every frame.
  void Flush();

  static constexpr int kMostSkippedFlushes = 255;

 private:
  using Value = std::variant<int, float>;
  using Values = std::map<std::string, Value, std::less<>>;

  // The file format: {"format": 1, "values": {...}}. Parse returns what is wrong
  // with `text`, or an empty string when `values` holds its content.
  static std::string Serialize(const Values& values);
  static std::string Parse(const std::string& text, Values& values);

  template <typename T>
  T Get(const std::string& key, T defaultValue) const;
  void Set(const std::string& key, Value value);
  void Changed();
  void Load();
  void Write();

  std::filesystem::path file_;  // empty for a store in memory only
  Values values_;
  bool dirty_ = false;
  // The file's text for the values as they are, made once per change and kept
  // while writes fail.
  std::string serialized_;
  int failedWrites_ = 0;
  int flushesToSkip_ = 0;
};

}  // namespace engine
