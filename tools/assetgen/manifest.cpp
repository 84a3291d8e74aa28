/*
 * Collects the manifest's entries and writes them as one JSON document. Each entry is turned into
 * text as soon as it is added, so write() only has to join them inside a fixed header and footer.
 * Entries appear in the order they were added or appended.
 */
#include "manifest.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace assetgen {
namespace {

// Fixed formatting keeps the file byte-identical between runs.
std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", v);
  return text;
}

}  // namespace

void Manifest::add_sprite(const std::string& path, int width, int height, Vec2 pivot,
                          const std::array<int, 4>& border) {
  // The path is inserted as it stands, so it must not contain quotes or backslashes.
  std::string e = "{\"path\": \"" + path + "\", \"kind\": \"sprite\", \"width\": " + std::to_string(width) +
                  ", \"height\": " + std::to_string(height) + ", \"pivot\": [" + number(pivot.x) + ", " +
                  number(pivot.y) + "]";
  // Four zeros mean no border, and the key is then left out.
  if (border != std::array<int, 4>{}) {
    e += ", \"border\": [" + std::to_string(border[0]) + ", " + std::to_string(border[1]) + ", " +
         std::to_string(border[2]) + ", " + std::to_string(border[3]) + "]";
  }
  entries_.push_back(e + "}");
}

void Manifest::add_sound(const std::string& path, double seconds, bool loops) {
  entries_.push_back("{\"path\": \"" + path + "\", \"kind\": \"" + (loops ? "music" : "sound") +
                     "\", \"seconds\": " + number(seconds) + ", \"loop\": " + (loops ? "true" : "false") + "}");
}

void Manifest::append(const Manifest& other) {
  // The other manifest must not be this one, as insert() does not accept a range from its own
  // vector.
  entries_.insert(entries_.end(), other.entries_.begin(), other.entries_.end());
}

void Manifest::write(const std::filesystem::path& file) const {
  // Binary mode keeps line ends as single newlines on every platform.
  std::ofstream out(file, std::ios::binary);
  out << "{\n  \"pixels_per_unit\": 100,\n"
      << "  \"pivot_origin\": \"bottom_left\",\n"
      << "  \"border_order\": [\"left\", \"bottom\", \"right\", \"top\"],\n"
      << "  \"files\": [\n";
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // JSON allows no comma after the last element.
    out << "    " << entries_[i] << (i + 1 < entries_.size() ? ",\n" : "\n");
  }
  out << "  ]\n}\n";
  // Stream errors persist, so a failed open is caught here too.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace assetgen
