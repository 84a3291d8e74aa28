/*
 * Reads a file into memory in one go and replaces it by way of a sibling temporary file, on raw
 * POSIX descriptors, which the fsync steps need. Read and Replace share only the three paths fixed
 * at construction and keep nothing between calls. Each reports failure as text taken from errno.
 * Two Replace calls on one path would write the same temporary file, so the caller has to run them
 * one after the other.
 */
#include "platform/store/durable_file.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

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

// write() may take fewer bytes than asked, so the loop goes on from where it stopped; an
// interrupted call (EINTR) is repeated. A count of 0 is a failure, or the loop could spin for
// ever. Empty content succeeds without a call.
bool WriteAll(int fd, std::string_view content) {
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

// Appends to the whole name, so "a.json" becomes "a.json.tmp" in the same folder. Staying in that
// folder keeps the later rename within one file system.
fs::path Temporary(const fs::path& file) {
  fs::path temporary = file;
  temporary += ".tmp";
  return temporary;
}

}  // namespace

// The other two members are built from file_, which is declared first and so is ready by then. A
// bare file name has no parent path, and "." stands in so that the folder can still be opened and
// flushed.
DurableFile::DurableFile(fs::path file)
    : file_(std::move(file)),
      temporary_(Temporary(file_)),
      folder_(file_.has_parent_path() ? file_.parent_path() : fs::path(".")) {}

DurableFile::Content DurableFile::Read() const {
  Content result;
  FileDescriptor in(::open(file_.c_str(), O_RDONLY | O_CLOEXEC));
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
      // Text read before the error stays in the result, so a caller must look at `error` before
      // using it.
      result.error = ErrnoText();
      break;
    }
  }
  return result;
}

std::string DurableFile::Replace(std::string_view content) const {
  std::error_code folderError;
  fs::create_directories(folder_, folderError);
  if (folderError) return "cannot create folder " + folder_.string() + ": " + folderError.message();

  {
    FileDescriptor out(::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!out.IsOpen()) return "cannot create " + temporary_.string() + ": " + ErrnoText();
    // The order matters: the data must be on disk before the rename gives it the real name. Any
    // failure leaves the old file as it was.
    if (!WriteAll(out.Get(), content) || ::fsync(out.Get()) != 0 || !out.Close()) {
      // The message is built before unlink, which may overwrite errno.
      std::string error = "cannot write " + temporary_.string() + ": " + ErrnoText();
      ::unlink(temporary_.c_str());
      return error;
    }
  }
  if (::rename(temporary_.c_str(), file_.c_str()) != 0) {
    std::string error =
        "cannot rename " + temporary_.string() + " to " + file_.filename().string() + ": " + ErrnoText();
    ::unlink(temporary_.c_str());
    return error;
  }
  // Makes the rename itself survive a power loss. Some file systems refuse fsync
  // on a folder; then the old or the new file is still there, so it is no failure.
  FileDescriptor folderHandle(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folderHandle.IsOpen()) ::fsync(folderHandle.Get());
  return {};
}

}  // namespace engine
