#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace test {

// One run of the real program: its exit status and what it printed.
struct GameRun {
  int status = -1;
  std::string out;
  std::string err;

  // The report line that --frames prints; discarded when there is none.
  nlohmann::json Report() const { return nlohmann::json::parse(out, nullptr, false); }
};

// Runs the built program with `arguments` (passed through the shell), after
// `environment` (for example "env -u HOME") when given.
GameRun RunGame(const std::string& arguments, const std::string& environment = "");

// A fresh folder for one test's profile and scripts, removed with the object.
class TempFolder {
 public:
  explicit TempFolder(const std::string& name);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Writes `text` to a file of the folder and returns its path.
  std::filesystem::path Write(const std::string& fileName, const std::string& text) const;

 private:
  std::filesystem::path path_;
};

}  // namespace test
