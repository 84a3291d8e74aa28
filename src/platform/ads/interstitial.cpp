/*
 * Loading is only a wait measured in real time from LoadAd, and Show opens the card at most once
 * per object.
 */
#include "platform/ads/interstitial.h"

#include "platform/ads/advert_card.h"
#include "platform/time/time.h"

namespace engine {

void Interstitial::LoadAd(const AdRequest& request) {
  testDevices_ = request.TestDevices();
  loadStartedAt_ = Time::RealTime();
}

bool Interstitial::IsLoaded() const {
  // The start time is negative until LoadAd runs; a load begun at 10.0 is ready from 11.5.
  return !shown_ && loadStartedAt_ >= 0.0 && Time::RealTime() - loadStartedAt_ >= kLoadSeconds;
}

void Interstitial::Show() {
  if (!IsLoaded()) return;
  shown_ = true;
  AdvertCard::Open(kShowSeconds);
}

}  // namespace engine
