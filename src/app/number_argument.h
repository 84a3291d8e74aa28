#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace app {

// A whole number given on the command line, within [min, max]. A value out of
// range is refused rather than wrapped or clamped: "-1" is no seed, and a frame
// count beyond the range is no endless run. `error` gets the one-line reason.
template <class Number>
std::optional<Number> ParseNumberArgument(std::string_view option, std::string_view text, Number min, Number max,
                                          std::string& error) {
  Number value{};
  const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (code == std::errc() && end == text.data() + text.size() && value >= min && value <= max) return value;
  error = fmt::format("{} {}: expected a whole number from {} to {}", option, text, min, max);
  return std::nullopt;
}

}  // namespace app
