#pragma once

#include <string>

#include "platform/object.h"

namespace engine {

// Something loaded from a file under the content folder and kept for the run
// by Resources: settings assets, templates. Read-only once loaded.
class Asset : public Object {
 public:
  const std::string& Path() const { return path_; }

 private:
  friend class Resources;
  std::string path_;
};

}  // namespace engine
