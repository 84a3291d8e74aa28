/*
 * Builds indented JSON directly in the caller's string and checks UTF-8 byte by byte. The writer
 * holds only a depth and one flag, so the caller must keep the order: BeginObject, then Key
 * followed by its value for each member, then EndObject. Commas and line breaks come from Key and
 * EndObject; the value calls add none. Key escapes its text but does not validate it, which is
 * what IsValidUtf8 is for.
 */
#include "platform/store/json_writer.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          const auto code = static_cast<unsigned char>(c);
          out += "\\u00";
          out += kHexDigits[code >> 4];
          out += kHexDigits[code & 0xf];
        } else {
          out += c;
        }
    }
  }
}

// The bytes that may follow `lead` as the second one of its sequence, and how
// many continuation bytes the sequence has; 0 for a byte no sequence starts with.
struct Utf8Lead {
  int continuations;
  unsigned char secondLow;
  unsigned char secondHigh;
};

// The special leads 0xe0 and 0xed are tested before the wider range that contains them. For
// example, 0xed 0xa0 0x80 would encode the surrogate U+D800, and the limit 0x9f rejects it. Bytes
// 0x80 to 0xc1 and those above 0xf4 fall through to 0.
constexpr Utf8Lead LeadOf(unsigned char lead) {
  if (lead >= 0xc2 && lead <= 0xdf) return {1, 0x80, 0xbf};
  if (lead == 0xe0) return {2, 0xa0, 0xbf};  // no overlong forms
  if (lead == 0xed) return {2, 0x80, 0x9f};  // no surrogates
  if (lead >= 0xe1 && lead <= 0xef) return {2, 0x80, 0xbf};
  if (lead == 0xf0) return {3, 0x90, 0xbf};
  if (lead >= 0xf1 && lead <= 0xf3) return {3, 0x80, 0xbf};
  if (lead == 0xf4) return {3, 0x80, 0x8f};  // nothing past U+10FFFF
  return {0, 0, 0};
}

}  // namespace

void JsonWriter::NewLine() {
  out_ += '\n';
  out_.append(static_cast<std::size_t>(depth_ * indent_), ' ');
}

void JsonWriter::BeginObject() {
  out_ += '{';
  ++depth_;
  objectEmpty_ = true;
}

// An object without members closes on the same line as "{}".
void JsonWriter::EndObject() {
  --depth_;
  if (!objectEmpty_) NewLine();
  out_ += '}';
  // It was the value of a member of the object around it.
  objectEmpty_ = false;
}

// One flag is enough for nested objects: an inner object opens only after its key has set the flag
// to false, and EndObject sets it to false again for the outer one.
void JsonWriter::Key(std::string_view key) {
  if (!objectEmpty_) out_ += ',';
  objectEmpty_ = false;
  NewLine();
  out_ += '"';
  AppendEscaped(out_, key);
  out_ += "\": ";
}

void JsonWriter::Number(int value) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out_.append(digits, end);
}

void JsonWriter::Number(float value) {
  if (!std::isfinite(value)) {
    out_ += "null";
    return;
  }
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out_.append(digits, end);
  // The shortest form of 3.0f is "3", which would read back as an int, so it becomes "3.0"; "0.5"
  // and "1e+20" stay as they are.
  if (std::string_view(digits, static_cast<std::size_t>(end - digits)).find_first_of(".e") == std::string_view::npos)
    out_ += ".0";
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    const Utf8Lead rule = LeadOf(lead);
    const auto continuations = static_cast<std::size_t>(rule.continuations);
    // The lead byte counts as one of the bytes left, so a two-byte sequence needs two: a lone 0xc3
    // at the end has 1 <= 1 and fails. This check also keeps the reads below inside the text.
    if (continuations == 0 || text.size() - i <= continuations) return false;
    const auto second = static_cast<unsigned char>(text[i + 1]);
    if (second < rule.secondLow || second > rule.secondHigh) return false;
    for (std::size_t k = 2; k <= continuations; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return false;
    i += continuations + 1;
  }
  return true;
}

}  // namespace engine
