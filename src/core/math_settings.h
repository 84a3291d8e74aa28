#pragma once

#include <cstdint>
#include <vector>

#include "platform/resources/asset.h"
#include "platform/resources/fields_fwd.h"

namespace game::GameBalance {

// Cosine and sine tables for weapon scatter, so a shot costs a division and a
// lookup instead of trigonometry. Slot k holds the angle (k - IndexOffset) * RoundTo.
class MathSettings : public engine::Asset {
 public:
  float StartAngle = -60.0f;
  float EndAngle = 60.0f;
  float RoundTo = 0.1f;
  std::vector<float> Cos;
  std::vector<float> Sin;
  std::int32_t IndexOffset = 0;

  // Fills the tables from StartAngle to EndAngle; the layout assumes EndAngle = -StartAngle.
  void GenerateValues();
  // Angles in degrees within StartAngle..EndAngle. The cosine rounds to the
  // nearest slot (halves to even), the sine truncates toward zero. An angle
  // outside the tables reads the nearest end; empty tables read 0.
  float GetCos(float angle) const;
  float GetSin(float angle) const;

  static void DescribeFields(engine::Fields<MathSettings>& f);

 protected:
  // Tables not stored with the asset are generated as it loads.
  void OnLoaded(engine::LoadContext& context) override;

 private:
  float Lookup(const std::vector<float>& table, std::int32_t slot) const;
};

}  // namespace game::GameBalance
