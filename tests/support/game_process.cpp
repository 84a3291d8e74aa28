/*
 * Runs a program through the shell and collects its exit status, output and error text, and
 * manages temporary folders for tests. A pipe from popen carries only standard output, so standard
 * error goes through a temporary file that is read after the program ends and then removed.
 */
#include "support/game_process.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace test {

GameRun RunGame(const std::string& arguments, const std::string& environment) {
  return RunProgram(GAME_BINARY, arguments, environment);
}

GameRun RunProgram(const std::string& program, const std::string& arguments, const std::string& environment) {
  // Together with the process id this gives each run its own error file.
  static int runs = 0;
  const auto errFile = std::filesystem::temp_directory_path() /
                       ("game_run_" + std::to_string(::getpid()) + "_" + std::to_string(++runs));
  const std::string command =
      (environment.empty() ? "" : environment + " ") + program + " " + arguments + " 2>" + errFile.string();
  GameRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return {-1, "", "popen failed"};
  std::array<char, 4096> buffer;
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
  // Waits for the command to end, so the error file is complete when it is read below.
  const int status = ::pclose(pipe);
  // A run ended by a signal reads as 128 + the signal, as the shell shows it.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::ifstream err(errFile);
  std::stringstream text;
  text << err.rdbuf();
  run.err = text.str();
  std::filesystem::remove(errFile);
  return run;
}

TempFolder::TempFolder(const std::string& name)
    : path_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
  // Clears what an earlier process with the same id may have left.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() { std::filesystem::remove_all(path_); }

std::filesystem::path TempFolder::Write(const std::string& fileName, const std::string& text) const {
  const auto file = path_ / fileName;
  // The unnamed stream closes at the end of this statement, so the text is on file before the path
  // is returned.
  std::ofstream(file) << text;
  return file;
}

}  // namespace test
