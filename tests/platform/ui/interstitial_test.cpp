/*
 * Takes an interstitial advert from load request to closed card, on stepped time. LoadedAdvert
 * only requests the load, so a test must step past the delay before Show opens anything. The card
 * then closes after its show time or at a click.
 */
#include "platform/ads/interstitial.h"

#include <gtest/gtest.h>

#include "platform/ads/advert_card.h"
#include "platform/time/time.h"
#include "platform/ui/event_system.h"
#include "support/runtime_fixture.h"

namespace {

class InterstitialTest : public test::RuntimeTest {
 protected:
  engine::Interstitial LoadedAdvert() {
    engine::Interstitial advert("unit");
    advert.LoadAd(engine::AdRequest::Builder().AddTestDevice("a").AddTestDevice("b").Build());
    return advert;
  }
};

TEST_F(InterstitialTest, LoadsAfterItsDelayInRealTimeAndShowsOnce) {
  engine::Interstitial advert = LoadedAdvert();
  engine::Time::SetTimeScale(0.0f);  // a paused game does not hold the advert back
  // 60 steps are too few and 100 in total are enough, so the delay ends between them.
  Step(60);
  EXPECT_FALSE(advert.IsLoaded());
  advert.Show();
  EXPECT_FALSE(engine::AdvertCard::IsOpen());
  Step(40);
  ASSERT_TRUE(advert.IsLoaded());
  advert.Show();
  EXPECT_TRUE(engine::AdvertCard::IsOpen());
  EXPECT_TRUE(advert.WasShown());
  EXPECT_FALSE(advert.IsLoaded());
  // Two steps beyond the show time, so rounding in the frame times cannot keep the card open.
  Step(static_cast<int>(engine::Interstitial::kShowSeconds * 60) + 2);
  EXPECT_FALSE(engine::AdvertCard::IsOpen());
  advert.Show();
  EXPECT_FALSE(engine::AdvertCard::IsOpen());
}

TEST_F(InterstitialTest, TheCardClosesAtAClickAnywhere) {
  auto& events = engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  engine::Interstitial advert = LoadedAdvert();
  Step(100);
  advert.Show();
  Step();
  engine::UiInputFrame press;
  press.AddPointer({0, {100, 900}, true, true, false});
  events.Process(press);
  engine::UiInputFrame release;
  release.AddPointer({0, {100, 900}, false, false, true});
  events.Process(release);
  EXPECT_FALSE(engine::AdvertCard::IsOpen());
}

}  // namespace
