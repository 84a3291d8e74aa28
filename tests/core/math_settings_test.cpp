/*
 * Checks the precomputed sine and cosine tables, which cover -60 to 60 degrees in steps of 0.1,
 * and so 1201 slots with angle 0 at slot 600. Lookups turn an angle into a slot, each function
 * with its own rounding, and clamp at the ends. The tables are empty until GenerateValues() runs;
 * the local struct calls it, while the settings root does so on load.
 */
#include "core/math_settings.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/b.h"
#include "support/runtime_fixture.h"

namespace {

using game::GameBalance::MathSettings;

// Tables with the default range and step.
struct DefaultTables : MathSettings {
  DefaultTables() { GenerateValues(); }
};

TEST(MathSettingsTest, GeneratedTablesHaveOneSlotPerStepAndAngleZeroInTheMiddle) {
  const DefaultTables math;
  EXPECT_EQ(math.IndexOffset, 600);
  ASSERT_EQ(math.Cos.size(), 1201u);
  ASSERT_EQ(math.Sin.size(), 1201u);
  EXPECT_FLOAT_EQ(math.GetCos(0), 1.0f);
  EXPECT_NEAR(math.GetSin(0), 0.0f, 1e-5f);  // the single-precision walk reaches "0" a hair off
  EXPECT_FLOAT_EQ(math.GetCos(60), math.Cos[1200]);
  EXPECT_NEAR(math.GetCos(60), 0.5f, 1e-6f);
  EXPECT_FLOAT_EQ(math.GetCos(-60), math.Cos[0]);
  // Every slot holds its own angle, however the single-precision walk drifted.
  for (int k = 0; k <= 1200; k += 37) {
    const double angle = (k - 600) * 0.1 * 3.14159265358979 / 180.0;
    EXPECT_NEAR(math.Cos[static_cast<std::size_t>(k)], std::cos(angle), 1e-5) << k;
    EXPECT_NEAR(math.Sin[static_cast<std::size_t>(k)], std::sin(angle), 1e-5) << k;
  }
}

TEST(MathSettingsTest, CosineRoundsHalvesToEvenWhileSineTruncates) {
  const DefaultTables math;
  struct Case {
    float angle;
    int cosSlot;
    int sinSlot;
  };
  // The conversion to a whole step comes before the offset of 600 is added. For -0.15 that is -1.5
  // steps: cosine rounds to -2 and reads slot 598, while sine truncates towards zero to -1 and
  // reads 599.
  const Case cases[] = {{0.27f, 603, 602}, {-0.15f, 598, 599}, {0.25f, 602, 602}, {0.35f, 604, 603}, {-60.0f, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(math.GetCos(c.angle), math.Cos[static_cast<std::size_t>(c.cosSlot)]) << c.angle;
    EXPECT_EQ(math.GetSin(c.angle), math.Sin[static_cast<std::size_t>(c.sinSlot)]) << c.angle;
  }
}

TEST(MathSettingsTest, AnglesOutsideTheTablesReadTheNearestEnd) {
  const DefaultTables math;
  EXPECT_EQ(math.GetCos(75), math.Cos.back());
  EXPECT_EQ(math.GetSin(-90), math.Sin.front());
  // Without generated tables there is no nearest end to read, and the lookup gives 0.
  EXPECT_EQ(MathSettings().GetCos(10), 0.0f);
}

class SettingsAccessTest : public test::RuntimeTest {};

TEST_F(SettingsAccessTest, TheRootLoadsOnceAndItsTablesAreGeneratedOnLoad) {
  const auto* settings = game::B::GameSettings();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings, game::B::GameSettings());
  ASSERT_NE(game::B::Math(), nullptr);
  EXPECT_EQ(game::B::Math()->Cos.size(), 1201u);
  ASSERT_NE(game::B::Layers(), nullptr);
  EXPECT_TRUE(game::B::Layers()->GroundMask().Contains(8));
  EXPECT_EQ(settings->DefaultInputType(), game::InputType::GamePad);
}

}  // namespace
