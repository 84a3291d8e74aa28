#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/objects/game_object.h"

namespace engine {

// A loaded scene: it owns its root objects. A scene being built by a load is
// not live yet: its objects get no hooks until the load takes effect.
class Scene {
 public:
  Scene(std::string name, std::string path, int buildIndex)
      : name_(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Path() const { return path_; }
  int BuildIndex() const { return buildIndex_; }
  bool IsLive() const { return live_; }

  std::size_t RootCount() const { return roots_.size(); }
  GameObject& Root(std::size_t index) const { return *roots_[index]; }
  GameObject& AddRoot(std::unique_ptr<GameObject> object);

 private:
  friend class GameObject;
  friend class SceneManager;

  std::string name_;
  std::string path_;
  int buildIndex_;
  bool live_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
