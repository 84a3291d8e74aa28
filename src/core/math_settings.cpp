/*
 * Keeps cosine and sine tables over a range of angles in degrees, so that a lookup replaces the
 * trigonometry. OnLoaded checks the step and has GenerateValues fill the tables if their length
 * does not fit the settings. GetCos and GetSin turn an angle into a slot using RoundTo and
 * IndexOffset, and Lookup keeps that slot inside the table.
 */
#include "core/math_settings.h"

#include <algorithm>
#include <cmath>

#include "core/float_math.h"
#include "platform/resources/type_registry.h"
#include "platform/scenes/load_context.h"

namespace game::GameBalance {
namespace {

constexpr float kDegreesToRadians = 0.017453292f;

// Nearest integer with halves to the even neighbour (the default rounding mode).
std::int32_t RoundHalfEven(float value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

// In double, then back to single precision, like the platform's float maths.
float Cosine(float radians) { return static_cast<float>(std::cos(static_cast<double>(radians))); }
float Sine(float radians) { return static_cast<float>(std::sin(static_cast<double>(radians))); }

}  // namespace

void MathSettings::GenerateValues() {
  // Written as a negation so that NaN is turned away along with zero and negative steps.
  if (!(RoundTo > 0.0f)) return;
  // The slot of angle 0. StartAngle -90 with RoundTo 0.5 gives an offset of 180 and 361 slots,
  // running from -90 in slot 0 to 90 in slot 360.
  IndexOffset = std::abs(RoundHalfEven(StartAngle / RoundTo));
  const auto slots = static_cast<std::size_t>(2 * IndexOffset + 1);
  Cos.assign(slots, 0.0f);
  Sin.assign(slots, 0.0f);
  // Adding RoundTo repeatedly drifts in single precision, so each angle finds
  // its slot by rounding rather than by counting steps.
  for (float angle = StartAngle;; angle = MoveTowards(angle, EndAngle, RoundTo)) {
    const std::int32_t slot = RoundHalfEven(angle / RoundTo) + IndexOffset;
    // The table is sized from StartAngle alone, so an EndAngle further from 0 produces slots past
    // the end, which are skipped.
    if (slot >= 0 && static_cast<std::size_t>(slot) < slots) {
      Cos[static_cast<std::size_t>(slot)] = Cosine(angle * kDegreesToRadians);
      Sin[static_cast<std::size_t>(slot)] = Sine(angle * kDegreesToRadians);
    }
    // MoveTowards returns EndAngle itself once it is within a step, so the exact comparison does
    // end the loop. Testing after the store gives the end angle its slot too.
    if (angle == EndAngle) break;
  }
}

float MathSettings::GetCos(float angle) const { return Lookup(Cos, RoundHalfEven(angle / RoundTo) + IndexOffset); }

float MathSettings::GetSin(float angle) const {
  return Lookup(Sin, static_cast<std::int32_t>(angle / RoundTo) + IndexOffset);
}

float MathSettings::Lookup(const std::vector<float>& table, std::int32_t slot) const {
  if (table.empty()) return 0.0f;
  const auto last = static_cast<std::int32_t>(table.size()) - 1;
  // Angles beyond the table read its nearest end: with 361 slots, slot 400 reads slot 360 and slot
  // -5 reads slot 0.
  return table[static_cast<std::size_t>(std::clamp(slot, 0, last))];
}

void MathSettings::OnLoaded(engine::LoadContext& context) {
  if (!(RoundTo > 0.0f)) {
    auto scope = context.Enter("RoundTo");
    context.Fail("expected a step above 0");
  }
  // The same slot count as in GenerateValues; the two must change together. Tables that already
  // have this length are kept as loaded.
  const auto slots = static_cast<std::size_t>(2 * std::abs(RoundHalfEven(StartAngle / RoundTo)) + 1);
  if (Cos.size() != slots || Sin.size() != slots) GenerateValues();
}

void MathSettings::DescribeFields(engine::Fields<MathSettings>& f) {
  f.Add("StartAngle", &MathSettings::StartAngle)
      .Add("EndAngle", &MathSettings::EndAngle)
      .Add("RoundTo", &MathSettings::RoundTo)
      .Add("Cos", &MathSettings::Cos)
      .Add("Sin", &MathSettings::Sin)
      .Add("IndexOffset", &MathSettings::IndexOffset);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterAsset<MathSettings>("MathSettings");
}

}  // namespace game::GameBalance
