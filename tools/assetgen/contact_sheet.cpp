/*
 * Arranges the collected sprites in a grid, row by row in the order they were added, and saves it
 * as one PNG. Each sprite sits centred in a framed square with its name below. All sprites must be
 * added before write(), which sizes the sheet from their number.
 */
#include "contact_sheet.h"

#include <algorithm>

#include "png_writer.h"
#include "stroke_font.h"

namespace assetgen {
namespace {

constexpr int cell = 176;
constexpr int label_height = 18;
constexpr int columns = 10;

}  // namespace

void ContactSheet::add(const std::string& name, const Canvas& sprite) { entries_.push_back({name, sprite}); }

void ContactSheet::write(const std::filesystem::path& file) const {
  // Rounds up so that a partly filled last row still gets space: 23 entries give (23 + 9) / 10 = 3
  // rows.
  const int rows = static_cast<int>((entries_.size() + columns - 1) / columns);
  Canvas sheet(columns * cell, rows * (cell + label_height));
  sheet.fill(rect(Box{0, 0, static_cast<float>(sheet.width()), static_cast<float>(sheet.height())}),
             palette::night_blue);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    const float x = static_cast<float>(static_cast<int>(i % columns) * cell);
    const float y = static_cast<float>(static_cast<int>(i / columns) * (cell + label_height));
    sheet.fill(rect(Box::from_size(x + 2, y + 2, cell - 4, cell - 4)).shell(1.0f), palette::white.with_alpha(0.12f));
    // The longer side decides the zoom, with 160 pixels to fill. A side of 320 is reduced by 0.5,
    // one of 60 gets 160 / 60 = 2 through integer division, and one of 16 stops at the cap of 3.
    const int longest = std::max(e.sprite.width(), e.sprite.height());
    // Small sprites are enlarged by whole steps so their pixels stay honest.
    const float zoom = longest > cell - 16 ? static_cast<float>(cell - 16) / static_cast<float>(longest)
                                           : static_cast<float>(std::min(3, (cell - 16) / longest));
    const float w = static_cast<float>(e.sprite.width()) * zoom;
    const float h = static_cast<float>(e.sprite.height()) * zoom;
    sheet.stamp(e.sprite, {x + (cell - w) * 0.5f, y + (cell - h) * 0.5f}, zoom);
    const float text_height = 7.0f;
    const float text_width = StrokeFont::width(e.name, text_height);
    // Long names are shrunk to fit 168 pixels, short ones are never enlarged. The centring counts
    // on the width shrinking in step with the height.
    const float fit = std::min(1.0f, static_cast<float>(cell - 8) / text_width);
    sheet.fill(StrokeFont::text(e.name, {x + (cell - text_width * fit) * 0.5f, y + cell + 4}, text_height * fit, 0.2f),
               palette::white.with_alpha(0.85f));
  }
  write_png(sheet, file);
}

}  // namespace assetgen
