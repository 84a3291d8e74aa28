#pragma once

#include "platform/objects/component.h"
#include "platform/resources/fields_fwd.h"

namespace game {

// Grows its object by `size` on every axis once a frame, after everything else
// has moved it.
//   {"type": "KeepSmallSize", "size": 1}
class KeepSmallSize : public engine::Behaviour {
 public:
  float size = 1.0f;

  static void DescribeFields(engine::Fields<KeepSmallSize>& f);

 protected:
  void OnLateUpdate() override;
};

}  // namespace game
