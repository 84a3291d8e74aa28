#pragma once

#include <string>
#include <vector>

#include "platform/resources/asset.h"
#include "platform/resources/fields_fwd.h"

namespace game::GameBalance {

// Where the interstitial adverts come from: deployment settings, kept out of
// the code so that a release build names its own advert unit and no test
// devices.
class AdvertSettings : public engine::Asset {
 public:
  const std::string& InterstitialUnitId() const { return interstitialUnitId; }
  const std::vector<std::string>& TestDevices() const { return testDevices; }

  static void DescribeFields(engine::Fields<AdvertSettings>& f);

 private:
  std::string interstitialUnitId;
  std::vector<std::string> testDevices;
};

}  // namespace game::GameBalance
