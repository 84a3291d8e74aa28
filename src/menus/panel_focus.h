#pragma once

#include "platform/objects/component.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"

namespace engine {
class Selectable;
}

namespace game {

// Gives a shown panel's first control the focus whenever nothing shown has it
// (the panel just opened, the focused control was hidden, a click went to empty
// space), so that keyboard and pad can always move on from there. On a touch
// screen the focus is left alone. Panels authored earlier in the scene claim
// the focus first.
//   {"type": "PanelFocus", "FirstSelected": "#play"}
class PanelFocus : public engine::Behaviour {
 public:
  engine::Ref<engine::Selectable> FirstSelected;

  static void DescribeFields(engine::Fields<PanelFocus>& f);

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void ClaimFocusIfLost();
};

}  // namespace game
