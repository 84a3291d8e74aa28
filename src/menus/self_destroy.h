#pragma once

#include "platform/objects/component.h"
#include "platform/resources/fields_fwd.h"
#include "platform/time/routine.h"

namespace game {

// Hides its object a while after the start, for hints that should go away by
// themselves. The object stays (it may be shown again by whoever owns it), and
// showing it again starts no new countdown.
//   {"type": "SelfDestroy", "destroyTime": 5}
class SelfDestroy : public engine::Behaviour {
 public:
  float destroyTime = 5.0f;

  static void DescribeFields(engine::Fields<SelfDestroy>& f);

 protected:
  void OnStart() override;

 private:
  engine::Routine HideLater();
};

}  // namespace game
