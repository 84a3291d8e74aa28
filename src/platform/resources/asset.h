#pragma once

#include <string>

#include "platform/objects/object.h"

namespace engine {

class LoadContext;

// Something loaded from a file under the content folder and kept for the run
// by Resources: settings assets, templates. Read-only once loaded.
class Asset : public Object {
 public:
  const std::string& Path() const { return path_; }

 protected:
  // After every field of the file has been read: derive what the asset keeps
  // besides its fields. Still part of loading, so it may throw LoadError.
  virtual void OnLoaded(LoadContext& /*context*/) {}

 private:
  friend class Resources;
  std::string path_;
};

}  // namespace engine
