#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/objects/game_object.h"
#include "platform/scenes/load_context.h"

namespace engine {

// Builds detached object trees from scene and template JSON:
//   {"name": "Door", "id": "door", "layer": "Ground", "active": true,
//    "position": [x, y] or [x, y, z], "rotation": z or [x, y, z] (degrees),
//    "scale": s or [x, y] or [x, y, z],
//    "components": [{"type": "AutoDoor", "enabled": true, "Speed": 2}],
//    "children": [...]}
// or {"template": "templates/x.json", ...the same keys as overrides}; a
// component entry whose type the template already has sets fields on it, and a
// child entry named like a child the template already has applies its keys to
// that child the same way.
// Throws LoadError; the caller resolves the "#id" references afterwards.
class ObjectTreeReader {
 public:
  explicit ObjectTreeReader(LoadContext& context) : context_(context) {}
  std::unique_ptr<GameObject> ReadObject(const nlohmann::json& value);

 private:
  void CheckKeys(const nlohmann::json& value);
  void ApplyKeys(GameObject& object, const nlohmann::json& value, bool fromTemplate);
  static GameObject* TemplateChild(const GameObject& object, const nlohmann::json& entry);
  void ReadComponents(GameObject& object, const nlohmann::json& value, bool fromTemplate);
  void ReadTransform(GameObject& object, const nlohmann::json& value);
  int ReadLayer(const nlohmann::json& value);

  LoadContext& context_;
};

}  // namespace engine
