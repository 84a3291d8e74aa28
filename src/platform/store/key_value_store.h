// store/: the player's profile, written whole in the background so a crash keeps the old or the new file.
#pragma once

#include <filesystem>
#include <map>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/reserved_pool.h"
#include "platform/store/background_writer.h"
#include "platform/store/durable_file.h"

namespace engine {

// The player's profile: ints and floats by string key, kept as one JSON file.
//
// Changes stay in memory until Flush(), which the frame loop calls at the end of
// every frame and which costs nothing when nothing changed. A write replaces the
// file atomically (temporary file, fsync, rename, fsync of the folder), so a crash
// leaves either the old or the new profile on disk. A file that cannot be read is
// moved aside under a fresh name, never overwritten, and the profile starts empty.
// Nothing here throws; problems become one error line each. Setting a key and
// saving during play ask the heap for nothing: keys and the file's text live in
// room reserved when the store is made (more only for a profile beyond it).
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
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

  // Setting a key replaces its value whatever type it held. A float that is not
  // finite is refused with an error line: JSON has no way to store it.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // True while there are changes that are not on disk yet.
  bool Dirty() const { return dirty_; }

  // Writes the profile if it changed since the last successful write. When the
  // folder cannot be written the values stay in memory, the first failure is
  // reported and later flushes retry quietly until one succeeds, each failure
  // doubling the number of flushes skipped before the next try (up to
  // kMostSkippedFlushes), so a full disk does not cost a write every frame.
  void Flush();
  // The same, with the write itself (file, flushes, rename, folder flush, in
  // that order) on a thread of its own: what the frame loop calls at the end of
  // a frame, so that a save costs the frame only the making of the text. One
  // write is under way at a time; changes made meanwhile go with the next.
  // Flush(), WaitForWrites() and the destructor wait for it.
  void FlushInBackground();
  // Waits for the write under way, if any, and takes its outcome.
  void WaitForWrites();

  static constexpr int kMostSkippedFlushes = 255;
  // The room reserved for keys and for the file's text: a profile of a few
  // hundred keys fits.
  static constexpr std::size_t kReservedKeyBytes = 32 * 1024;
  static constexpr std::size_t kReservedTextBytes = 16 * 1024;

 private:
  using Value = std::variant<int, float>;
  using Values = std::pmr::map<std::pmr::string, Value, std::less<>>;

  // The file format: {"format": 1, "values": {...}}. Serialize replaces `text`
  // with it; Parse returns what is wrong with `text`, or an empty string when
  // `values` holds its content.
  static void Serialize(const Values& values, std::string& text);
  static std::string Parse(const std::string& text, Values& values);

  template <typename T>
  T Get(std::string_view key, T defaultValue) const;
  void Set(std::string_view key, Value value);
  void Changed();
  void Load();
  void Write();
  // Whether another try is due, counting a skipped one when it is not.
  bool WriteDue();
  void WriteEnded(const std::string& error);
  void TakeBackgroundOutcome(std::optional<std::string> error);

  bool HasFile() const { return !file_.Path().empty(); }
  // The text for the values as they are, made when it is missing.
  const std::string& Serialized();

  DurableFile file_;  // an empty path for a store in memory only
  ReservedPool keyRoom_;
  Values values_;
  bool dirty_ = false;
  // The file's text for the values as they are, made once per change and kept
  // while writes fail; empty when it is to be made again.
  std::string serialized_;
  int failedWrites_ = 0;
  int flushesToSkip_ = 0;
  BackgroundWriter writer_;
};

}  // namespace engine
