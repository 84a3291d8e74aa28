/*
 * Asks a font cache for a missing font at three sizes, one of them twice, and expects null each
 * time but a single logged error.
 */
#include "platform/ui/font_cache.h"

#include <gtest/gtest.h>

#include "platform/log.h"

namespace {

TEST(FontCacheTest, AMissingFontIsReportedOnceWhateverSizesAreAskedOfIt) {
  engine::LogCapture log;
  engine::FontCache fonts;
  for (int size : {20, 32, 48, 20}) EXPECT_EQ(fonts.Get("/no/such/font.ttf", size), nullptr) << size;
  const auto errors = log.Messages(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("Font /no/such/font.ttf cannot be opened: ", 0), 0u) << errors[0];
}

}  // namespace
