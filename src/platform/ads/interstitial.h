#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// What an advert request names: the devices that must get test adverts.
class AdRequest {
 public:
  class Builder {
   public:
    Builder& AddTestDevice(std::string deviceId) {
      devices_.push_back(std::move(deviceId));
      return *this;
    }
    AdRequest Build() const { return AdRequest(devices_); }

   private:
    std::vector<std::string> devices_;
  };

  const std::vector<std::string>& TestDevices() const { return devices_; }

 private:
  explicit AdRequest(std::vector<std::string> devices) : devices_(std::move(devices)) {}
  std::vector<std::string> devices_;
};

// A full-screen advert between screens. There is no advert network on the
// desktop: loading finishes after a short delay of real time, and showing puts
// a card above everything that closes itself, or at a click. Each interstitial
// shows once; a new one is needed for the next advert.
class Interstitial {
 public:
  static constexpr float kLoadSeconds = 1.5f;
  static constexpr float kShowSeconds = 4.0f;

  explicit Interstitial(std::string unitId) : unitId_(std::move(unitId)) {}

  const std::string& UnitId() const { return unitId_; }
  void LoadAd(const AdRequest& request);
  bool IsLoaded() const;
  // Shows the card when loaded; otherwise nothing happens.
  void Show();
  bool WasShown() const { return shown_; }

 private:
  std::string unitId_;
  std::vector<std::string> testDevices_;
  double loadStartedAt_ = -1.0;
  bool shown_ = false;
};

}  // namespace engine
