/*
 * Turns the JSON of an object into a tree of game objects, recursing through the children.
 * ReadObject checks the keys, gets a base object (a fresh one or a clone of a template's root) and
 * passes it to ApplyKeys, which lays the entry's keys over it. The fromTemplate flag goes along
 * with the object: when set, component and child entries are matched against what the object
 * already has before anything is added. Errors leave as exceptions through the shared context,
 * whose path is extended by scopes on the way down.
 */
#include "platform/scenes/object_tree_reader.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/objects/instantiate.h"
#include "platform/resources/resources.h"
#include "platform/resources/type_registry.h"

namespace engine {
namespace {
constexpr std::string_view kObjectKeys[] = {"name",     "id",    "layer",      "active",   "position",
                                            "rotation", "scale", "components", "children", "template"};
}

// A misspelt key such as "postion" fails here; otherwise it would go unnoticed, as ApplyKeys only
// looks for the names it knows.
void ObjectTreeReader::CheckKeys(const nlohmann::json& value) {
  if (!value.is_object()) context_.Expected("an object", value);
  for (const auto& [key, unused] : value.items())
    if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) == std::end(kObjectKeys)) {
      auto scope = context_.Enter(key);
      context_.Fail(fmt::format("unknown field \"{}\" of an object", key));
    }
}

std::unique_ptr<GameObject> ObjectTreeReader::ReadObject(const nlohmann::json& value) {
  CheckKeys(value);

  std::unique_ptr<GameObject> object;
  const bool fromTemplate = value.contains("template");
  if (fromTemplate) {
    // This scope stays open during the load, so a failure inside the template is reported at this
    // file's template key, followed by the template's own message.
    auto scope = context_.Enter("template");
    const nlohmann::json& path = value["template"];
    if (!path.is_string()) context_.Expected("a template path", path);
    if (!context_.GetResources()) context_.Fail("expected no template here");
    try {
      const auto& templ =
          static_cast<const Template&>(context_.GetResources()->LoadOrThrow(path.get<std::string>(), typeid(Template)));
      // Overrides go to the clone, so other users of the template start from its unchanged tree.
      object = CloneTree(templ.Root());
    } catch (const LoadError& e) {
      context_.Fail(fmt::format("in the template it refers to: {}", e.what()));
    }
  } else {
    object = std::make_unique<GameObject>("GameObject");
  }

  ApplyKeys(*object, value, fromTemplate);
  return object;
}

// Absent keys leave the object as it is, which is what keeps a template's values where an entry
// does not override them.
void ObjectTreeReader::ApplyKeys(GameObject& object, const nlohmann::json& value, bool fromTemplate) {
  if (auto it = value.find("name"); it != value.end()) {
    auto scope = context_.Enter("name");
    if (!it->is_string()) context_.Expected("a string", *it);
    object.SetName(it->get<std::string>());
  }
  if (auto it = value.find("id"); it != value.end()) {
    auto scope = context_.Enter("id");
    if (!it->is_string() || it->get<std::string>().empty()) context_.Expected("a non-empty id string", *it);
    context_.DeclareId(it->get<std::string>(), object);
  }
  if (auto it = value.find("layer"); it != value.end()) {
    auto scope = context_.Enter("layer");
    object.SetLayer(ReadLayer(*it));
  }
  if (auto it = value.find("active"); it != value.end()) {
    auto scope = context_.Enter("active");
    if (!it->is_boolean()) context_.Expected("true or false", *it);
    object.SetActive(it->get<bool>());
  }
  ReadTransform(object, value);
  if (auto it = value.find("components"); it != value.end()) {
    auto scope = context_.Enter("components");
    ReadComponents(object, *it, fromTemplate);
  }
  if (auto it = value.find("children"); it != value.end()) {
    auto scope = context_.Enter("children");
    if (!it->is_array()) context_.Expected("a list of objects", *it);
    for (std::size_t i = 0; i < it->size(); ++i) {
      auto item = context_.Enter(i);
      const nlohmann::json& entry = (*it)[i];
      if (GameObject* own = fromTemplate ? TemplateChild(object, entry) : nullptr) {
        // A matched child is changed in place and skips ReadObject, so its keys are checked here.
        // Passing true lets the grandchildren match the same way.
        CheckKeys(entry);
        ApplyKeys(*own, entry, true);
      } else {
        object.AddChild(ReadObject(entry));
      }
    }
  }
}

// Returns null for an entry that must become a new child: one with its own template, or without a
// usable name. A non-object entry also gets null, so that ReadObject reports it.
GameObject* ObjectTreeReader::TemplateChild(const GameObject& object, const nlohmann::json& entry) {
  if (!entry.is_object() || entry.contains("template")) return nullptr;
  auto name = entry.find("name");
  if (name == entry.end() || !name->is_string()) return nullptr;
  return object.FindChild(name->get<std::string>());
}

int ObjectTreeReader::ReadLayer(const nlohmann::json& value) {
  if (value.is_number_integer()) {
    // Read as 64 bits so that a number like 4294967296 is refused; narrowed to int first, it could
    // pass as layer 0.
    const auto layer = value.get<std::int64_t>();
    if (layer < 0 || layer >= GameObject::kLayerCount) context_.Expected("a layer number 0..31", value);
    return static_cast<int>(layer);
  }
  if (!value.is_string()) context_.Expected("a layer name or number", value);
  const int layer = context_.LayerByName(value.get<std::string>());
  if (layer < 0)
    context_.Fail(fmt::format("expected a layer name of project.json, got \"{}\"", value.get<std::string>()));
  return layer;
}

void ObjectTreeReader::ReadTransform(GameObject& object, const nlohmann::json& value) {
  Transform& transform = object.GetTransform();
  // Two numbers leave z at the fallback: position [4, 5] on a template object at local z 3 gives
  // (4, 5, 3). A single number, allowed for scale only, fills all three axes.
  auto readVector = [&](const nlohmann::json& v, glm::vec3 fallback, bool allowScalar) {
    if (allowScalar && v.is_number()) return glm::vec3(context_.Float(v, "a number"));
    if (v.is_array() && v.size() == 2) {
      glm::vec2 xy;
      FieldTraits<glm::vec2>::Read(xy, v, context_);
      return glm::vec3(xy, fallback.z);
    }
    if (!v.is_array() || v.size() != 3)
      context_.Expected(allowScalar ? "a number or a list of 2 or 3 numbers" : "a list of 2 or 3 numbers", v);
    glm::vec3 xyz;
    FieldTraits<glm::vec3>::Read(xyz, v, context_);
    return xyz;
  };
  if (auto it = value.find("position"); it != value.end()) {
    auto scope = context_.Enter("position");
    transform.SetLocalPosition(readVector(*it, transform.LocalPosition(), false));
  }
  if (auto it = value.find("rotation"); it != value.end()) {
    auto scope = context_.Enter("rotation");
    // A single angle replaces the whole rotation: 90 gives (0, 0, 90), dropping a template's x and
    // y angles.
    if (it->is_number())
      transform.SetLocalEulerAngles({0.0f, 0.0f, context_.Float(*it, "an angle in degrees")});
    else {
      if (!it->is_array() || it->size() != 3)
        context_.Expected("a number (degrees about z) or a list of 3 numbers", *it);
      glm::vec3 degrees;
      FieldTraits<glm::vec3>::Read(degrees, *it, context_);
      transform.SetLocalEulerAngles(degrees);
    }
  }
  if (auto it = value.find("scale"); it != value.end()) {
    auto scope = context_.Enter("scale");
    transform.SetLocalScale(readVector(*it, transform.LocalScale(), true));
  }
}

void ObjectTreeReader::ReadComponents(GameObject& object, const nlohmann::json& value, bool fromTemplate) {
  if (!value.is_array()) context_.Expected("a list of components", value);
  for (std::size_t i = 0; i < value.size(); ++i) {
    auto item = context_.Enter(i);
    const nlohmann::json& entry = value[i];
    if (!entry.is_object()) context_.Expected("a component object", entry);
    auto typeIt = entry.find("type");
    if (typeIt == entry.end() || !typeIt->is_string()) {
      auto scope = context_.Enter("type");
      context_.Fail("expected a \"type\" naming the component type");
    }
    const std::string& typeName = typeIt->get_ref<const std::string&>();
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    // The kind check is what makes the static_cast to Component below valid; a type that cannot be
    // created counts as unknown.
    if (!type || type->GetKind() != TypeInfo::Kind::Component || !type->IsCreatable()) {
      auto scope = context_.Enter("type");
      context_.Fail(fmt::format("unknown component type \"{}\"", typeName));
    }
    Component* component = fromTemplate ? FindComponentOfType(object, *type) : nullptr;
    // Only the exact type is a match. If the lookup returned a component of a derived type, the
    // entry gets a new component instead of changing that one.
    if (component && TypeRegistry::Instance().Of(*component) != type) component = nullptr;
    // Attached before its fields are read, so the object already owns the component if a field
    // fails.
    if (!component)
      component =
          &object.AttachComponent(std::unique_ptr<Component>(static_cast<Component*>(type->Create().release())));
    if (auto it = entry.find("enabled"); it != entry.end()) {
      auto scope = context_.Enter("enabled");
      auto* behaviour = dynamic_cast<Behaviour*>(component);
      if (!behaviour) context_.Fail(fmt::format("{} has no enabled switch", typeName));
      if (!it->is_boolean()) context_.Expected("true or false", *it);
      behaviour->SetEnabled(it->get<bool>());
    }
    ReadFields(ErasePointer<Object>(component), type->AllFields(), entry, context_, typeName, {"type", "enabled"});
  }
}

}  // namespace engine
