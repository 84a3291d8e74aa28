#pragma once

#include <memory>

#include "platform/objects/game_object.h"
#include "platform/resources/asset.h"

namespace engine {

// A template file (templates/*.json): one object tree that Instantiate copies.
// The tree itself never lives in a scene, so it gets no hooks.
class Template final : public Asset {
 public:
  explicit Template(std::unique_ptr<GameObject> root) : root_(std::move(root)) {}
  const GameObject& Root() const { return *root_; }

 private:
  std::unique_ptr<GameObject> root_;
};

}  // namespace engine
