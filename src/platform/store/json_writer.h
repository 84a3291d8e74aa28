#pragma once

#include <string>
#include <string_view>

namespace engine {

// Appends JSON text to a string its caller keeps, laid out as nlohmann's
// dump(indent) lays it out. Text made again and again (a profile saved during
// play) so reuses the string's room instead of building a document first.
// Objects of numbers only, which is all the profile needs.
class JsonWriter {
 public:
  JsonWriter(std::string& out, int indent) : out_(out), indent_(indent) {}

  void BeginObject();
  void EndObject();
  // Starts a member; its value comes next. `key` must be valid UTF-8.
  void Key(std::string_view key);
  void Number(int value);
  // Always with a point or an exponent, so that it reads back as a float, and
  // with the fewest digits that read back bit for bit. Not finite: null.
  void Number(float value);

 private:
  void NewLine();

  std::string& out_;
  int indent_;
  int depth_ = 0;
  bool objectEmpty_ = true;  // the innermost open object has no member yet
};

// Whether `text` is valid UTF-8, the only text a JSON string may hold.
bool IsValidUtf8(std::string_view text);

}  // namespace engine
