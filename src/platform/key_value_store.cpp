#include "platform/key_value_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <optional>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Floats as the JSON float type, so a value prints with the digits a float
// needs (0.1, not 0.10000000149011612) and reads back bit for bit.
using ProfileJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

constexpr int kFormat = 1;
constexpr int kReadAttempts = 3;
constexpr useconds_t kReadRetryMicroseconds = 20000;

std::string ErrnoText() { return std::system_category().message(errno); }

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (IsOpen()) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  int Get() const { return fd_; }

  // After writing, close() can be the call that reports a failed write.
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

struct FileRead {
  bool exists = false;
  std::string text;
  std::string error;  // why an existing file could not be read
};

FileRead ReadWholeFile(const fs::path& file) {
  FileRead result;
  FileDescriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in.IsOpen()) {
    // ENOTDIR: a file sits where the folder should be; the first write reports it.
    result.exists = errno != ENOENT && errno != ENOTDIR;
    if (result.exists) result.error = ErrnoText();
    return result;
  }
  result.exists = true;
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(in.Get(), buffer, sizeof buffer);
    if (count > 0) {
      result.text.append(buffer, static_cast<std::size_t>(count));
    } else if (count == 0) {
      break;
    } else if (errno != EINTR) {
      result.error = ErrnoText();
      break;
    }
  }
  return result;
}

bool WriteAll(int fd, const std::string& content) {
  std::size_t written = 0;
  while (written < content.size()) {
    const ssize_t count = ::write(fd, content.data() + written, content.size() - written);
    if (count > 0) {
      written += static_cast<std::size_t>(count);
    } else if (count == 0 || errno != EINTR) {
      return false;
    }
  }
  return true;
}

// Replaces `file` so that a crash at any point leaves either the old or the new
// content under its name. Returns why it failed, or an empty string.
std::string WriteDurably(const fs::path& file, const std::string& content) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::error_code folderError;
  fs::create_directories(folder, folderError);
  if (folderError) return "cannot create folder " + folder.string() + ": " + folderError.message();

  fs::path temporary = file;
  temporary += ".tmp";
  {
    FileDescriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!out.IsOpen()) return "cannot create " + temporary.string() + ": " + ErrnoText();
    if (!WriteAll(out.Get(), content) || ::fsync(out.Get()) != 0 || !out.Close()) {
      std::string error = "cannot write " + temporary.string() + ": " + ErrnoText();
      ::unlink(temporary.c_str());
      return error;
    }
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    std::string error = "cannot rename " + temporary.string() + " to " + file.filename().string() + ": " + ErrnoText();
    ::unlink(temporary.c_str());
    return error;
  }
  // Makes the rename itself survive a power loss. Some file systems refuse fsync
  // on a folder; then the old or the new file is still there, so it is no failure.
  FileDescriptor folderHandle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folderHandle.IsOpen()) ::fsync(folderHandle.Get());
  return {};
}

// Renames `file` to the first free "<file>.broken-N", so earlier broken files are kept.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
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

std::string WithoutExceptionId(const std::string& what) {
  const std::size_t end = what.find("] ");
  return end == std::string::npos ? what : what.substr(end + 2);
}

bool FitsInt(const ProfileJson& integer) {
  return integer.is_number_unsigned() ? std::in_range<int>(integer.get<std::uint64_t>())
                                      : std::in_range<int>(integer.get<std::int64_t>());
}

// The serializer refuses keys that are not UTF-8; asking it keeps the rule in one place.
bool IsStorableKey(const std::string& key) {
  try {
    return !ProfileJson(key).dump().empty();
  } catch (const ProfileJson::type_error&) {
    return false;
  }
}

}  // namespace

KeyValueStore::KeyValueStore(fs::path file) : file_(std::move(file)) { Load(); }

KeyValueStore KeyValueStore::InMemory() { return KeyValueStore(fs::path()); }

KeyValueStore::~KeyValueStore() {
  // The last chance to keep the changes: no back-off.
  if (dirty_ && !file_.empty()) Write();
}

template <typename T>
T KeyValueStore::Get(const std::string& key, T defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : defaultValue;
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const { return Get(key, defaultValue); }

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const { return Get(key, defaultValue); }

void KeyValueStore::SetInt(const std::string& key, int value) { Set(key, value); }

void KeyValueStore::SetFloat(const std::string& key, float value) {
  if (!std::isfinite(value)) {
    Log::Error("profile key \"" + key + "\" not set: SetFloat needs a finite number");
    return;
  }
  Set(key, value);
}

void KeyValueStore::Set(const std::string& key, Value value) {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    if (!IsStorableKey(key)) {
      Log::Error("profile key not set: keys must be valid UTF-8");
      return;
    }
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
  serialized_.clear();
}

bool KeyValueStore::HasKey(const std::string& key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) > 0) Changed();
}

void KeyValueStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  Changed();
}

void KeyValueStore::Flush() {
  if (!dirty_) return;
  if (file_.empty()) {
    dirty_ = false;
    return;
  }
  if (flushesToSkip_ > 0) {
    --flushesToSkip_;
    return;
  }
  Write();
}

void KeyValueStore::Write() {
  if (serialized_.empty()) serialized_ = Serialize(values_);
  const std::string error = WriteDurably(file_, serialized_);
  if (!error.empty()) {
    // A failure after a recovery is a new problem and earns its own line.
    if (failedWrites_ == 0)
      Log::Error("profile " + file_.string() + " cannot be written (" + error + "); keeping changes in memory and retrying");
    ++failedWrites_;
    flushesToSkip_ = std::min((1 << std::min(failedWrites_, 8)) - 1, kMostSkippedFlushes);
    return;
  }
  failedWrites_ = 0;
  flushesToSkip_ = 0;
  dirty_ = false;
}

void KeyValueStore::Load() {
  if (file_.empty()) return;
  // A read can fail for a moment (EIO, EMFILE) on a file that is fine.
  FileRead read = ReadWholeFile(file_);
  for (int attempt = 1; attempt < kReadAttempts && !read.error.empty(); ++attempt) {
    ::usleep(kReadRetryMicroseconds);
    read = ReadWholeFile(file_);
  }
  if (!read.exists) return;
  if (!read.error.empty()) {
    // Not proven broken, so not moved aside: the next run may read it.
    Log::Error("profile " + file_.string() + " cannot be read (" + read.error +
               "); keeping the profile in memory only so the file stays untouched");
    file_.clear();
    return;
  }
  const std::string problem = Parse(read.text, values_);
  if (problem.empty()) return;

  values_.clear();
  std::string moveError;
  if (const auto aside = MoveAside(file_, moveError)) {
    Log::Error("profile " + file_.string() + " is unreadable (" + problem + "); moved it to " + aside->string() +
               " and started an empty profile");
    return;
  }
  Log::Error("profile " + file_.string() + " is unreadable (" + problem + ") and cannot be moved aside (" +
             moveError + "); keeping the profile in memory only so the file stays untouched");
  file_.clear();
}

std::string KeyValueStore::Serialize(const Values& values) {
  ProfileJson stored = ProfileJson::object();
  for (const auto& entry : values) std::visit([&](auto number) { stored[entry.first] = number; }, entry.second);
  const ProfileJson document = {{"format", kFormat}, {"values", std::move(stored)}};
  return document.dump(2) + '\n';
}

std::string KeyValueStore::Parse(const std::string& text, Values& values) {
  ProfileJson document;
  try {
    document = ProfileJson::parse(text);
  } catch (const ProfileJson::exception& e) {
    return "not valid JSON: " + WithoutExceptionId(e.what());
  }
  if (!document.is_object() || document.size() != 2 || !document.contains("format") || !document.contains("values"))
    return R"(expected an object with exactly "format" and "values")";
  const ProfileJson& format = document.at("format");
  if (!format.is_number_integer() || format != kFormat)
    return "unknown format " + format.dump() + " (this build reads " + std::to_string(kFormat) + ")";
  const ProfileJson& stored = document.at("values");
  if (!stored.is_object()) return R"("values" is not an object)";

  for (const auto& [key, value] : stored.items()) {
    if (value.is_number_float()) {
      values.emplace(key, value.get<float>());
      continue;
    }
    if (!value.is_number_integer()) return "value of \"" + key + "\" is a " + value.type_name() + ", not an int or a float";
    if (!FitsInt(value)) return "value of \"" + key + "\" is out of the int range, not an int or a float";
    values.emplace(key, value.get<int>());
  }
  return {};
}

}  // namespace engine
