/*
 * Checks input scripts, JSON lists of events that each name the frame in which they happen. A
 * script is written to a temporary folder, loaded against the game's axes and handed to an input,
 * whose NewFrame then plays the events as if devices had sent them. Scripts may play other
 * scripts, with frames counted from the entry that names them. Mistakes surface as load errors
 * that name the file and the place in it, and the last test starts the game itself to see them
 * reported there.
 */
#include "platform/input/scripted_input.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/input/input.h"
#include "platform/input/input_test_support.h"
#include "platform/scenes/load_context.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::ScriptedInput;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class ScriptedInputTest : public ::testing::Test {
 protected:
  // Also fine for a test that wrote nothing: removing a folder that does not exist is no error.
  ~ScriptedInputTest() override { std::filesystem::remove_all(dir_); }

  // The name is the same each time, so a second call replaces the script written before.
  std::filesystem::path Write(const std::string& text) { return Write("script.json", text); }
  std::filesystem::path Write(const std::filesystem::path& name, const std::string& text) {
    const auto file = dir_ / name;
    // Creates the temporary folder on the first write, and subfolders for names such as
    // "routes/route.json".
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    return file;
  }
  std::unique_ptr<ScriptedInput> Load(const std::string& text) {
    return ScriptedInput::Load(Write(text), test::GameAxes());
  }

  // The process number keeps test programs that run side by side out of each other's files.
  std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() / ("scripted_input_" + std::to_string(::getpid()));
};

TEST_F(ScriptedInputTest, BrokenScriptsNameTheFileTheLocationAndWhatWasExpected) {
  struct Case {
    const char* text;
    const char* message;  // after "<file>: "
  };
  // A location counts from 0, so /2/down is the "down" of the third event. 1e309 does not fit a
  // double and fails while the JSON is parsed, hence a line and column instead of a path; 1e300
  // does fit and fails later, at the check of the pixel range. The case that plays "script.json"
  // names itself, since that is the file the text is written to.
  const Case cases[] = {
      {R"({"frame": 1})", "/: expected a list of timed input events, got an object"},
      {R"([3])", "/0: expected an event object such as"},
      {R"([{"down": "D"}])", "/0: expected a \"frame\""},
      {R"([{"frame": "10", "down": "D"}])",
       "/0/frame: expected a whole frame number of 1 or more, got the string \"10\""},
      {R"([{"frame": 0, "down": "D"}])", "/0/frame: expected a whole frame number of 1 or more, got the number 0"},
      {R"([{"frame": 2.5, "down": "D"}])", "/0/frame: expected a whole frame number"},
      {R"([{"frame": 1, "down": "D"}, {"frame": 2, "up": "D"}, {"frame": 3, "down": "Spcae"}])",
       "/2/down: expected a key name such as \"Space\", \"A\", \"LeftArrow\" or \"Mouse0\", got \"Spcae\""},
      {R"([{"frame": 1, "up": 5}])", "/0/up: expected a key name such as \"Space\" or \"A\", got the number 5"},
      {R"([{"frame": 1, "mouse": [800]}])", "/0/mouse: expected a screen position [x, y] in pixels, got a list"},
      {R"([{"frame": 1, "mouse": "centre"}])", "/0/mouse: expected a screen position [x, y] in pixels"},
      {R"([{"frame": 1, "mouse": [1e309, 0]}])",
       "not valid JSON: line 1, column 25: expected a number within the range of a double, got 1e309"},
      {"[{\"frame\": 1,\n  \"mouse\": [1e309, 0]}]",
       "not valid JSON: line 2, column 13: expected a number within the range"},
      {R"([{"frame": 1, "mouse": [1e300, 0]}])",
       "/0/mouse: expected a screen position [x, y] in pixels from -1000000 to 1000000"},
      {R"([{"frame": 1, "axis": {"Horizontal": 1e300}}])", "/0/axis/Horizontal: expected an axis value from -1 to 1"},
      {R"([{"frame": 1, "axis": 1}])", "/0/axis: expected an object of axis names and values"},
      {R"([{"frame": 1, "axis": {"Sideways": 1}}])",
       "/0/axis/Sideways: expected an axis of project.json (\"Horizontal\", \"Vertical\", \"SecondHorizontal\", "
       "\"SecondVertical\"), got \"Sideways\""},
      {R"([{"frame": 1, "axis": {"Horizontal": 2}}])",
       "/0/axis/Horizontal: expected an axis value from -1 to 1, got the number 2"},
      {R"([{"frame": 1, "touches": [100, 900]}])",
       "/0/touches/0: expected a screen position [x, y] in pixels, got the number 100"},
      {R"([{"frame": 1, "touches": {"x": 1}}])", "/0/touches: expected a list of finger positions"},
      {R"([{"frame": 1, "jump": "Space"}])", "/0/jump: unknown field \"jump\" of an input event"},
      {R"([{"frame": 1, "focus": true}])", "/0/focus: expected \"lost\" (the window loses the keyboard), got true"},
      {R"([{"frame": 1}])",
       "/0: expected an event: \"down\", \"up\", \"mouse\", \"axis\", \"touches\", \"script\" or \"focus\""},
      {R"([{"frame": 1, "script": 3}])", "/0/script: expected the path of another input script"},
      {R"([{"frame": 2, "script": "script.json"}])",
       "/0/script: expected a script that is not playing already, got \"script.json\", which would play forever"},
      {R"([{"frame": 1, "down": "D"})", "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      Load(c.text);
      // Reached only if the broken script loaded without an error.
      ADD_FAILURE() << "accepted";
    } catch (const engine::LoadError& e) {
      const std::string file = (dir_ / "script.json").string();
      EXPECT_THAT(e.what(), StartsWith(file + ": "));
      EXPECT_THAT(e.what(), HasSubstr(c.message));
    }
  }
}

TEST_F(ScriptedInputTest, AMissingFileIsALoadError) {
  EXPECT_THROW(ScriptedInput::Load(dir_ / "absent.json", test::GameAxes()), engine::LoadError);
}

TEST_F(ScriptedInputTest, EventsTakeEffectInTheFrameTheyNameAsDeviceEventsWould) {
  Input input(test::GameAxes());
  // Out of frame order on purpose; frame 5 presses and releases within one frame.
  input.SetScript(Load(R"([
    {"frame": 4, "up": "D", "touches": []},
    {"frame": 2, "down": "D", "mouse": [800, 400]},
    {"frame": 3, "axis": {"Horizontal": -0.5, "SecondVertical": 1}},
    {"frame": 2, "touches": [[100, 900], [300, 200]]},
    {"frame": 3, "touches": [[110, 890]]},
    {"frame": 5, "down": "Mouse0"}, {"frame": 5, "up": "Mouse0"},
    {"frame": 6, "touches": [[10, 10], [20, 20]]}, {"frame": 7, "touches": [null, [25, 20]]}
  ])"));

  input.NewFrame();  // 1
  EXPECT_FALSE(input.GetKey(KeyCode::D));
  EXPECT_FALSE(input.MousePresent());

  input.NewFrame();  // 2
  EXPECT_TRUE(input.GetKeyDown(KeyCode::D));
  EXPECT_EQ(input.GetAxis("Horizontal"), 1.0f) << "the key, until the axis is scripted";
  EXPECT_EQ(input.MousePosition(), glm::vec2(800.0f, 400.0f));
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(1).position, glm::vec2(300.0f, 200.0f));

  input.NewFrame();  // 3
  EXPECT_TRUE(input.GetKey(KeyCode::D));
  EXPECT_FALSE(input.GetKeyDown(KeyCode::D));
  // D is still held and would give 1, but the scripted value takes precedence over keys.
  EXPECT_EQ(input.GetAxis("Horizontal"), -0.5f);
  EXPECT_EQ(input.GetAxis("SecondVertical"), 1.0f);
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(110.0f, 890.0f));
  EXPECT_EQ(input.GetTouch(1).phase, engine::TouchPhase::Ended);

  input.NewFrame();  // 4
  EXPECT_TRUE(input.GetKeyUp(KeyCode::D));
  EXPECT_EQ(input.GetAxis("Horizontal"), -0.5f) << "a scripted value holds";
  // The second finger had its Ended frame in frame 3 and is gone; the first gets its own now.
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Ended);

  input.NewFrame();  // 5
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Mouse0));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Mouse0));
  EXPECT_FALSE(input.GetKey(KeyCode::Mouse0));

  // A null lifts its finger alone; the other one keeps its identity.
  input.NewFrame();  // 6
  input.NewFrame();  // 7
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Ended);
  // The null brings no position, so the lifted finger ends where it was last seen.
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(10.0f, 10.0f));
  EXPECT_EQ(input.GetTouch(1).phase, engine::TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(1).position, glm::vec2(25.0f, 20.0f));
}

// A script made of parts: a way through the menus, then a recorded route
// that counts its frames from where it is played.
TEST_F(ScriptedInputTest, AScriptPlaysAnotherFromTheFrameThatNamesIt) {
  // Frame n of a script played from frame f happens in frame f + n - 1. Played from 10, the route
  // releases D in 10 and presses Space in 12; its frame 2 is 11, from where frame 2 of the tail
  // falls on 12 as well. The path "../tail.json" is relative to the folder of the route, not to
  // that of the first script.
  Write("routes/route.json", R"([{"frame": 1, "up": "D"}, {"frame": 3, "down": "Space"},
                                 {"frame": 2, "script": "../tail.json"}])");
  Write("tail.json", R"([{"frame": 2, "up": "Space"}])");
  Input input(test::GameAxes());
  input.SetScript(Load(R"([{"frame": 10, "down": "D"}, {"frame": 10, "script": "routes/route.json"},
                           {"frame": 12, "down": "Mouse0"}])"));
  std::vector<std::string> seen;
  // Runs two frames past the last event, so that one played too late or twice would still be
  // noticed.
  for (int frame = 1; frame <= 14; ++frame) {
    input.NewFrame();
    for (const auto& [key, name] :
         {std::pair{KeyCode::D, "D"}, {KeyCode::Space, "Space"}, {KeyCode::Mouse0, "Mouse0"}}) {
      // Within a frame the entries follow the order of this loop, not that of the events: D,
      // Space, Mouse0, and down before up.
      if (input.GetKeyDown(key)) seen.push_back(std::to_string(frame) + " down " + name);
      if (input.GetKeyUp(key)) seen.push_back(std::to_string(frame) + " up " + name);
    }
  }
  // Frame 10 presses D before the route releases it, as the entries are listed.
  EXPECT_THAT(seen, ::testing::ElementsAre("10 down D", "10 up D", "12 down Space", "12 up Space", "12 down Mouse0"));
}

TEST_F(ScriptedInputTest, ScriptsThatPlayEachOtherOrAMissingOneAreRefusedNamingTheFile) {
  Write("a.json", R"([{"frame": 1, "script": "b.json"}])");
  Write("b.json", R"([{"frame": 5, "down": "D"}, {"frame": 6, "script": "a.json"}])");
  try {
    ScriptedInput::Load(dir_ / "a.json", test::GameAxes());
    ADD_FAILURE() << "accepted";
  } catch (const engine::LoadError& e) {
    // The error names b.json, whose second entry closes the circle, although loading began with
    // a.json.
    EXPECT_THAT(e.what(),
                StartsWith((dir_ / "b.json").string() + ": /1/script: expected a script that is not playing"));
  }
  try {
    Load(R"([{"frame": 1, "script": "absent.json"}])");
    ADD_FAILURE() << "accepted";
  } catch (const engine::LoadError& e) {
    EXPECT_THAT(e.what(), HasSubstr((dir_ / "absent.json").string()));
  }
  // The frame is the largest signed 64-bit number. Played from frame 3 it would move on by two,
  // past the range, and has to be refused rather than wrap round.
  Write("late.json", R"([{"frame": 9223372036854775807, "down": "D"}])");
  EXPECT_THROW(Load(R"([{"frame": 3, "script": "late.json"}])"), engine::LoadError) << "a frame past the 64-bit range";
}

// What is left of a finished run: its exit code, or -1 if it could not be started or did not exit
// normally, and what it wrote to the error stream.
struct GameRun {
  int status;
  std::string err;
};

GameRun RunGame(const std::string& arguments) {
  // The order of the redirections matters: the error stream is tied to the pipe first, then normal
  // output is dropped. The other way round both would be dropped.
  const std::string command = std::string(GAME_BINARY) + " " + arguments + " 2>&1 >/dev/null";
  GameRun run{};
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return {-1, "popen failed"};
  std::array<char, 4096> buffer;
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.err.append(buffer.data(), n);
  // Waits for the program to end, so the output has to be read to its end before. The result is a
  // wait status from which the exit code still has to be taken.
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST_F(ScriptedInputTest, TheProgramRefusesABrokenScriptAsABadArgument) {
  const std::string common = "--headless --frames 3 --assets " + std::string(GAME_FIXTURES_DIR) +
                             "/assets --profile-dir " + dir_.string() + " --scene persistent --input ";
  // This run is over before the broken script below overwrites the same file. Its event lies in
  // frame 2 of the 3 that are run.
  const GameRun good = RunGame(common + Write(R"([{"frame": 2, "down": "Space"}])").string());
  EXPECT_EQ(good.status, 0) << good.err;

  const GameRun bad = RunGame(common + Write(R"([{"frame": 2, "down": "Spcae"}])").string());
  EXPECT_EQ(bad.status, 2);
  // One line break means one line of output: the mistake is reported once and without further
  // noise.
  EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << bad.err;
  EXPECT_THAT(bad.err, HasSubstr("script.json: /0/down: expected a key name"));
}

}  // namespace
