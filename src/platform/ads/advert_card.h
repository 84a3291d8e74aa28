#pragma once

#include "platform/objects/component.h"
#include "platform/time/routine.h"

namespace engine {

// The full-screen card of a shown interstitial: on its own canvas above every
// other, catching every pointer and the submit keys, gone after a while, at a
// click or tap, or at Return, Escape or pad button 0.
class AdvertCard : public Behaviour {
 public:
  static constexpr int kSortingOrder = 30000;

  static AdvertCard& Open(float seconds);
  static bool IsOpen();
  void Close();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Routine CloseAfter(float seconds);
  float seconds_ = 0.0f;
};

}  // namespace engine
