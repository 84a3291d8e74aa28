// Preloaded into a process that saves a profile (LD_PRELOAD), this makes one
// step of the save fail with an errno, or kills the process at it:
//   GAME_SAVE_FAULT=<step>:<ENOSPC|EIO|EACCES|KILL>   GAME_SAVE_FAULT_PATH=<folder>
// Steps: open (creating the temporary file), write, flush (its fsync), rename,
// folder (the fsync of the folder). Only files under the folder are touched;
// a kill at "write" comes after half the bytes, as a torn write.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

struct Fault {
  std::string step;
  int error = 0;  // 0: kill
};

const Fault* Wanted() {
  static const Fault* fault = []() -> const Fault* {
    const char* setting = std::getenv("GAME_SAVE_FAULT");
    if (!setting || !std::strchr(setting, ':')) return nullptr;
    auto* f = new Fault;
    const std::string text(setting);
    f->step = text.substr(0, text.find(':'));
    const std::string what = text.substr(text.find(':') + 1);
    f->error = what == "ENOSPC" ? ENOSPC : what == "EIO" ? EIO : what == "EACCES" ? EACCES : 0;
    return f;
  }();
  return fault;
}

bool Watched(const char* path) {
  const char* folder = std::getenv("GAME_SAVE_FAULT_PATH");
  return folder && path && std::strncmp(path, folder, std::strlen(folder)) == 0;
}

std::mutex mutex;
std::set<int> files, folders;

template <class F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// True when the call must fail (errno set); does not return when it must kill.
bool Strikes(const char* step) {
  const Fault* fault = Wanted();
  if (!fault || fault->step != step) return false;
  if (fault->error == 0) ::kill(::getpid(), SIGKILL);
  errno = fault->error;
  return true;
}

bool IsFile(int fd) {
  std::lock_guard lock(mutex);
  return files.count(fd) > 0;
}
bool IsFolder(int fd) {
  std::lock_guard lock(mutex);
  return folders.count(fd) > 0;
}

int OpenWatched(const char* path, int flags, va_list args, int (*real)(const char*, int, ...)) {
  const mode_t mode = (flags & O_CREAT) ? static_cast<mode_t>(va_arg(args, int)) : 0;
  if (!Watched(path)) return real(path, flags, mode);
  const bool creating = (flags & O_CREAT) != 0;
  if (creating && Strikes("open")) return -1;
  const int fd = real(path, flags, mode);
  if (fd >= 0) {
    std::lock_guard lock(mutex);
    if (flags & O_DIRECTORY)
      folders.insert(fd);
    else if (creating)
      files.insert(fd);
  }
  return fd;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  static auto real = Next<int (*)(const char*, int, ...)>("open");
  va_list args;
  va_start(args, flags);
  const int fd = OpenWatched(path, flags, args, real);
  va_end(args);
  return fd;
}

int open64(const char* path, int flags, ...) {
  static auto real = Next<int (*)(const char*, int, ...)>("open64");
  va_list args;
  va_start(args, flags);
  const int fd = OpenWatched(path, flags, args, real);
  va_end(args);
  return fd;
}

ssize_t write(int fd, const void* data, size_t size) {
  static auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
  if (IsFile(fd)) {
    const Fault* fault = Wanted();
    if (fault && fault->step == "write" && fault->error == 0) {
      real(fd, data, size / 2);
      ::kill(::getpid(), SIGKILL);
    }
    if (Strikes("write")) return -1;
  }
  return real(fd, data, size);
}

int fsync(int fd) {
  static auto real = Next<int (*)(int)>("fsync");
  if (IsFile(fd) && Strikes("flush")) return -1;
  if (IsFolder(fd) && Strikes("folder")) return -1;
  return real(fd);
}

int close(int fd) {
  static auto real = Next<int (*)(int)>("close");
  {
    std::lock_guard lock(mutex);
    files.erase(fd);
    folders.erase(fd);
  }
  return real(fd);
}

int rename(const char* from, const char* to) {
  static auto real = Next<int (*)(const char*, const char*)>("rename");
  if (Watched(to) && Strikes("rename")) return -1;
  return real(from, to);
}

}  // extern "C"
