#pragma once

#include "platform/objects/world.h"
#include "platform/resources/fields_fwd.h"

namespace game {

// The designer's switch shared by every single-instance component.
class SingletonBase : public engine::Behaviour {
 public:
  bool dontDestroyOnLoad = false;

  static void DescribeFields(engine::Fields<SingletonBase>& f);

 protected:
  // Creation-time set-up of the registered instance, instead of a creation hook.
  virtual void AwakeSingleton() = 0;
  // Into the scene that survives loads when `dontDestroyOnLoad` asks for it.
  void ApplyDontDestroyOnLoad();
};

// One registered instance per T. A second T created while the first is alive
// removes itself (its object stays); a destroyed instance reads as absent, so a
// later T registers in its place.
template <class T>
class Singleton : public SingletonBase {
 public:
  static T* Instance() { return instance_.Get(); }

 protected:
  void OnCreate() final {
    if (instance_) {
      engine::Destroy(*GetGameObject().template GetComponent<T>());
      return;
    }
    instance_ = engine::Ref<T>(static_cast<T*>(this));
    ApplyDontDestroyOnLoad();
    AwakeSingleton();
  }

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace game
