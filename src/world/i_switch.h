#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Something a trigger area sets off: told of every object that comes in
// (`value` true) or goes out (`value` false); it filters them itself.
class ISwitch {
 public:
  virtual ~ISwitch() = default;
  virtual void OnSwitch(engine::GameObject& go, bool value = true) = 0;
};

}  // namespace game
