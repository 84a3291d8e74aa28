#pragma once

#include "core/singleton.h"
#include "platform/objects/game_object.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"

namespace game {

// The overlay that covers the screen while scenes load. Meant to be created
// once with dontDestroyOnLoad, so that one instance covers every later load;
// the overlay is a child object, so hiding it leaves this component findable.
//   {"type": "LoadingScreen", "dontDestroyOnLoad": true, "LoadingScreenObject": "#loading/Overlay"}
class LoadingScreen : public Singleton<LoadingScreen> {
 public:
  engine::Ref<engine::GameObject> LoadingScreenObject;

  // Without a live instance (or overlay) both do nothing; loading goes on.
  static void Show();
  static void Hide();

  static void DescribeFields(engine::Fields<LoadingScreen>& f);

 protected:
  void AwakeSingleton() override {}

 private:
  static void SetShown(bool shown);
};

}  // namespace game
