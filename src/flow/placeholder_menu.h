#pragma once

#include "platform/component.h"
#include "platform/fields_fwd.h"

namespace game {

// Stands in for the start and main menus until they are built, so that the
// game can be played from its first scene: any key, button, click or tap moves
// on. The start menu goes to the main menu (scene 1); the main menu starts the
// first level the player has not completed (the last level once all are).
//   {"type": "PlaceholderMenu", "StartsLevel": true}
class PlaceholderMenu : public engine::Behaviour {
 public:
  bool StartsLevel = false;

  static void DescribeFields(engine::Fields<PlaceholderMenu>& f);

 protected:
  void OnUpdate() override;

 private:
  void MoveOn();

  bool touched_ = false;
  bool movedOn_ = false;
};

}  // namespace game
