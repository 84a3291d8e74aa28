/*
 * Keeps int and float values in memory and mirrors them to a JSON file. A real change sets dirty_
 * and drops the cached text in serialized_; a flush that is due builds the text again and has
 * file_ replace the file, on the calling thread or on the writer's. Both routes report to
 * WriteEnded, which runs a back-off counted in skipped flushes. Direct writes come after
 * WaitForWrites, so they do not overlap a background one. When loading meets a file it can neither
 * use nor move aside, the path is dropped and the store lives in memory only.
 */
#include "platform/store/key_value_store.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/log.h"
#include "platform/store/json_writer.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Floats as the JSON float type, so that a value reads back as the float it was
// written from, bit for bit.
using ProfileJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

constexpr int kFormat = 1;
// Counts the first read too: at most three reads with two pauses of 20 ms between them.
constexpr int kReadAttempts = 3;
constexpr useconds_t kReadRetryMicroseconds = 20000;

// Renames `file` to the first free "<file>.broken-N", so earlier broken files are kept.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
  // With ".broken-1" present, the file becomes ".broken-2". An error from the existence check or
  // the rename ends the search, so a folder that cannot be examined does not loop for ever.
  for (int number = 1;; ++number) {
    fs::path aside = file;
    aside += ".broken-" + std::to_string(number);
    std::error_code code;
    const bool taken = fs::exists(aside, code);
    if (!code && taken) continue;
    if (!code) fs::rename(file, aside, code);
    if (!code) return aside;
    error = code.message();
    return std::nullopt;
  }
}

// nlohmann's messages start with an id in brackets, such as "[json.exception.parse_error.101] ";
// the text after the first "] " is what goes to the log.
std::string WithoutExceptionId(const std::string& what) {
  const std::size_t end = what.find("] ");
  return end == std::string::npos ? what : what.substr(end + 2);
}

// The parser stores non-negative integers as unsigned and negative ones as signed, so each is
// compared in its own type. 3000000000 is refused here, where get<int>() would silently change it.
bool FitsInt(const ProfileJson& integer) {
  return integer.is_number_unsigned() ? std::in_range<int>(integer.get<std::uint64_t>())
                                      : std::in_range<int>(integer.get<std::int64_t>());
}

}  // namespace

// values_ draws on the resource of keyRoom_, which therefore has to be built first and outlive it.
// The writer's callback captures `this`, so the store must stay at one address while a write can
// run.
KeyValueStore::KeyValueStore(fs::path file)
    : file_(std::move(file)),
      keyRoom_(kReservedKeyBytes),
      values_(keyRoom_.Resource()),
      writer_([this](std::string_view text) { return file_.Replace(text); }) {
  Load();
  // Asked after Load, which may have dropped the path; a store without a file then starts no
  // thread.
  if (!HasFile()) return;
  serialized_.reserve(kReservedTextBytes);
  writer_.Prepare(kReservedTextBytes);
}

KeyValueStore KeyValueStore::InMemory() { return KeyValueStore(fs::path()); }

// A background write that failed sets dirty_ again while being waited for, so it gets one more try
// here. Write is called directly, past the skip count in WriteDue.
KeyValueStore::~KeyValueStore() {
  // Quitting waits for the write under way; then the last chance to keep the
  // changes: no back-off.
  WaitForWrites();
  if (dirty_ && HasFile()) Write();
}

// The stored type must match exactly: an int 3 read with GetFloat gives the default, not 3.0.
template <typename T>
T KeyValueStore::Get(std::string_view key, T defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : defaultValue;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const { return Get(key, defaultValue); }

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }

void KeyValueStore::SetInt(std::string_view key, int value) { Set(key, value); }

void KeyValueStore::SetFloat(std::string_view key, float value) {
  // JsonWriter would write such a value as null, which Parse rejects, and the next start would
  // then set the whole profile aside.
  if (!std::isfinite(value)) {
    Log::Error("profile key \"" + std::string(key) + "\" not set: SetFloat needs a finite number");
    return;
  }
  Set(key, value);
}

void KeyValueStore::Set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    // Only a new key needs the check; one already in the map passed it here or came through the
    // JSON parser.
    if (!IsValidUtf8(key)) {
      Log::Error("profile key not set: keys must be valid UTF-8");
      return;
    }
    // Comparing variants covers the type as well, so replacing int 1 with float 1.0 counts as a
    // change, while setting an equal value causes no write.
    values_.emplace(key, value);
  } else if (found->second == value) {
    return;
  } else {
    found->second = value;
  }
  Changed();
}

void KeyValueStore::Changed() {
  dirty_ = true;
  // Empty means "build again"; real text is never empty, since it holds at least the braces.
  // Clearing also leaves the string's capacity in place in practice, so the next build can reuse
  // it.
  serialized_.clear();
}

bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  Changed();
}

void KeyValueStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  Changed();
}

void KeyValueStore::Flush() {
  WaitForWrites();
  if (WriteDue()) Write();
}

void KeyValueStore::FlushInBackground() {
  TakeBackgroundOutcome(writer_.TakeOutcome());
  // Busy comes first, so that a flush during a running write does not use up one of the skips that
  // WriteDue counts down.
  if (writer_.Busy() || !WriteDue()) return;
  // The writer copies the text, so later changes may clear serialized_ while the thread is still
  // writing.
  writer_.Start(Serialized());
  // Changes made from now on make it dirty again; a failed write does too.
  dirty_ = false;
}

void KeyValueStore::WaitForWrites() { TakeBackgroundOutcome(writer_.WaitForOutcome()); }

void KeyValueStore::TakeBackgroundOutcome(std::optional<std::string> error) {
  if (!error) return;
  // What was written is lost only if it failed and nothing newer replaced it.
  if (!error->empty()) dirty_ = true;
  WriteEnded(*error);
}

// Has side effects: each call during a back-off uses up one skip, so call it once per flush.
bool KeyValueStore::WriteDue() {
  if (!dirty_) return false;
  if (!HasFile()) {
    dirty_ = false;
    return false;
  }
  if (flushesToSkip_ > 0) {
    --flushesToSkip_;
    return false;
  }
  return true;
}

const std::string& KeyValueStore::Serialized() {
  if (serialized_.empty()) Serialize(values_, serialized_);
  return serialized_;
}

void KeyValueStore::Write() {
  WriteEnded(file_.Replace(Serialized()));
  // WriteEnded has just set the count to zero on success or raised it on failure, so zero here
  // means the file is up to date.
  if (failedWrites_ == 0) dirty_ = false;
}

void KeyValueStore::WriteEnded(const std::string& error) {
  if (!error.empty()) {
    // A failure after a recovery is a new problem and earns its own line.
    if (failedWrites_ == 0)
      Log::Error("profile " + file_.Path().string() + " cannot be written (" + error +
                 "); keeping changes in memory and retrying");
    ++failedWrites_;
    // The skips go 1, 3, 7 after the first, second and third failure in a row, up to
    // kMostSkippedFlushes. The inner limit of 8 keeps the shift small however long the failures
    // last.
    flushesToSkip_ = std::min((1 << std::min(failedWrites_, 8)) - 1, kMostSkippedFlushes);
    return;
  }
  failedWrites_ = 0;
  flushesToSkip_ = 0;
}

void KeyValueStore::Load() {
  if (!HasFile()) return;
  // A read can fail for a moment (EIO, EMFILE) on a file that is fine.
  DurableFile::Content read = file_.Read();
  // A missing file has no error text, so it is not retried and simply leaves the store empty.
  for (int attempt = 1; attempt < kReadAttempts && !read.error.empty(); ++attempt) {
    ::usleep(kReadRetryMicroseconds);
    read = file_.Read();
  }
  if (!read.exists) return;
  const fs::path path = file_.Path();
  if (!read.error.empty()) {
    // Not proven broken, so not moved aside: the next run may read it.
    Log::Error("profile " + path.string() + " cannot be read (" + read.error +
               "); keeping the profile in memory only so the file stays untouched");
    file_ = DurableFile(fs::path());
    return;
  }
  const std::string problem = Parse(read.text, values_);
  if (problem.empty()) return;

  // Parse adds entries as it goes, so those before the bad one are already in the map.
  values_.clear();
  std::string moveError;
  if (const auto aside = MoveAside(path, moveError)) {
    Log::Error("profile " + path.string() + " is unreadable (" + problem + "); moved it to " + aside->string() +
               " and started an empty profile");
    return;
  }
  Log::Error("profile " + path.string() + " is unreadable (" + problem + ") and cannot be moved aside (" + moveError +
             "); keeping the profile in memory only so the file stays untouched");
  file_ = DurableFile(fs::path());
}

void KeyValueStore::Serialize(const Values& values, std::string& text) {
  text.clear();
  JsonWriter out(text, 2);
  out.BeginObject();
  out.Key("format");
  out.Number(kFormat);
  out.Key("values");
  out.BeginObject();
  for (const auto& [key, value] : values) {
    out.Key(key);
    // The generic lambda picks the int or float overload of Number by the type held, which is how
    // the type survives a save and load.
    std::visit([&](auto number) { out.Number(number); }, value);
  }
  out.EndObject();
  out.EndObject();
  text += '\n';
}

std::string KeyValueStore::Parse(const std::string& text, Values& values) {
  ProfileJson document;
  try {
    document = ProfileJson::parse(text);
  } catch (const ProfileJson::exception& e) {
    return "not valid JSON: " + WithoutExceptionId(e.what());
  }
  // Exactly two members: an unknown extra one is refused, since the next save would drop it.
  if (!document.is_object() || document.size() != 2 || !document.contains("format") || !document.contains("values"))
    return R"(expected an object with exactly "format" and "values")";
  const ProfileJson& format = document.at("format");
  if (!format.is_number_integer() || format != kFormat)
    return "unknown format " + format.dump() + " (this build reads " + std::to_string(kFormat) + ")";
  const ProfileJson& stored = document.at("values");
  if (!stored.is_object()) return R"("values" is not an object)";

  for (const auto& [key, value] : stored.items()) {
    // The written form decides the type: "3.0" loads as a float and "3" as an int.
    if (value.is_number_float()) {
      values.emplace(key, value.get<float>());
      continue;
    }
    if (!value.is_number_integer())
      return "value of \"" + key + "\" is a " + value.type_name() + ", not an int or a float";
    if (!FitsInt(value)) return "value of \"" + key + "\" is out of the int range, not an int or a float";
    values.emplace(key, value.get<int>());
  }
  return {};
}

}  // namespace engine
