/*
 * Turns one object of a Tiled object layer into a game object. ReadMapObject converts its place
 * and size from pixels to tiles with y pointing up, then writes a small JSON tree for
 * ObjectTreeReader to build, from a template if one is named. FitToRectangle then adapts a
 * templated object to the drawn rectangle, and ApplyProperty writes the custom properties into
 * component fields through PropertyValue. Properties come last, so they override both the template
 * and the fitted size.
 */
#include <fmt/format.h>

#include "platform/render/sprite_renderer.h"
#include "platform/resources/json_file.h"
#include "platform/resources/resources.h"
#include "platform/resources/type_registry.h"
#include "platform/scenes/object_tree_reader.h"
#include "platform/scenes/tiled_json.h"
#include "platform/scenes/tiled_map_reader.h"

namespace engine {

// The reader's part for the objects of object layers and their custom properties.

using namespace tiled_json;

std::unique_ptr<GameObject> TiledMapReader::ReadMapObject(const nlohmann::json& object) {
  if (!object.is_object()) context_.Expected("a map object", object);
  // A shape key that is present but false counts as absent.
  for (const char* shape : {"ellipse", "polygon", "polyline", "text", "gid"})
    if (object.contains(shape) && object[shape] != false) {
      auto scope = context_.Enter(shape);
      context_.Fail("expected a point or a rectangle");
    }
  if (object.contains("template")) {
    auto scope = context_.Enter("template");
    context_.Fail("expected no Tiled object template (.tx); name one of the game's templates instead");
  }
  if (Number(object, "rotation", context_) != 0.0f) {
    auto scope = context_.Enter("rotation");
    context_.Fail("expected an object that is not rotated");
  }
  const std::string name = Text(object, "name", context_);
  const float x = Number(object, "x", context_) / tileWidth_ - origin_.x;
  // Tiled counts y downwards from the top, the game upwards. In a map 20 tiles high with 16 pixel
  // tiles, y = 64 gives 20 - 4 = 16, before the origin is taken off.
  const float y = static_cast<float>(height_) - Number(object, "y", context_) / tileHeight_ - origin_.y;
  const float width = Size(object, "width", context_) / tileWidth_;
  const float height = Size(object, "height", context_) / tileHeight_;
  // An object with neither width nor height is treated as a point even without the point flag.
  const bool rectangle = !object.value("point", false) && (width > 0.0f || height > 0.0f);

  std::string templatePath;
  // The type member wins over class. A name such as Crate becomes templates/Crate.json.
  std::string templateName = Text(object, "type", context_);
  if (templateName.empty()) templateName = Text(object, "class", context_);
  if (!templateName.empty()) templatePath = "templates/" + templateName + ".json";
  const nlohmann::json& properties = List(object, "properties", context_);
  // A custom property called template replaces the path derived from the type. It holds the full
  // path, so no folder or extension is added; if there are several, the last one counts.
  for (std::size_t i = 0; i < properties.size(); ++i)
    if (properties[i].is_object() && properties[i].value("name", "") == "template") {
      auto scope = context_.Enter("properties");
      auto item = context_.Enter(i);
      const nlohmann::json value = PropertyValue(properties[i]);
      if (!value.is_string()) context_.Expected("a template path", value);
      templatePath = value.get<std::string>();
      templateName = templatePath;
    }

  // A rectangle's y is its top edge, while the object is placed at the middle of the bottom edge:
  // x = 2, y = 16, width 4 and height 2 give (4, 14).
  nlohmann::json tree = {{"name", name.empty() ? "Object" : name},
                         {"position", Vec(rectangle ? glm::vec2(x + width * 0.5f, y - height) : glm::vec2(x, y))}};
  std::unique_ptr<GameObject> made;
  if (!templatePath.empty()) {
    // Checking for the file first lets the error name the template at this map object, before the
    // tree reader is asked to read it.
    auto scope = context_.Enter("template");
    if (!ContentFileExists(resources_.Locate(ContentPath({}, templatePath))))
      context_.Fail(fmt::format("unknown template \"{}\": there is no {}", templateName, templatePath));
    tree["template"] = templatePath;
  }
  {
    ObjectTreeReader reader(context_);
    made = reader.ReadObject(tree);
  }

  if (rectangle && !templatePath.empty()) FitToRectangle(*made, {width, height});

  {
    auto scope = context_.Enter("properties");
    for (std::size_t i = 0; i < properties.size(); ++i) {
      auto item = context_.Enter(i);
      ApplyProperty(*made, properties[i]);
    }
  }

  const nlohmann::json& id = Member(object, "id", context_);
  if (!id.is_number_unsigned()) {
    auto scope = context_.Enter("id");
    context_.Expected("an object id", id);
  }
  // The id is declared in the same decimal form that PropertyValue puts after the # of an object
  // reference.
  context_.DeclareId(fmt::format("{}", id.get<std::uint64_t>()), *made);
  // A name is declared as a second id only when it is counted exactly once, since a shared name
  // could not tell which object is meant.
  if (!name.empty() && nameCounts_[name] == 1) context_.DeclareId(name, *made);
  return made;
}

// Sizes are in tiles. The object's origin is at the middle of the bottom edge, so whatever covers
// the rectangle is raised by half its height: size (4, 2) gives the collider the offset (0, 1). A
// template without a box collider just skips that step.
void TiledMapReader::FitToRectangle(GameObject& made, glm::vec2 size) {
  if (const TypeInfo* box = TypeRegistry::Instance().Find("BoxCollider2D"))
    if (Component* collider = FindComponentOfType(made, *box)) {
      const nlohmann::json fields = {{"size", Vec(size)}, {"offset", {0.0f, size.y * 0.5f}}};
      ReadFields(ErasePointer<Object>(collider), box->AllFields(), fields, context_, box->Name());
    }
  // A picture that repeats or stretches covers the rectangle, so a designer
  // draws ground and walls of any size with one template.
  for (std::size_t i = 0; i < made.ChildCount(); ++i) {
    GameObject& child = made.Child(i);
    // Only direct children are looked at. A child is moved only if one of its sprites was resized,
    // so children with simple sprites keep their place.
    bool covers = false;
    for (SpriteRenderer* sprite : child.GetComponents<SpriteRenderer>())
      if (sprite->DrawMode() != SpriteDrawMode::Simple) {
        sprite->SetSize(size);
        covers = true;
      }
    if (covers) child.GetTransform().SetLocalPosition({0.0f, size.y * 0.5f, 0.0f});
  }
}

// Converts a property by its declared type, with string assumed when none is given. Numbers,
// booleans and plain text pass through unchanged, leaving it to the field reader to accept or
// refuse them.
nlohmann::json TiledMapReader::PropertyValue(const nlohmann::json& property) {
  const std::string type = property.value("type", "string");
  auto scope = context_.Enter("value");
  const nlohmann::json& value = Member(property, "value", context_);
  if (type == "object") {
    if (!value.is_number_unsigned()) context_.Expected("an object id", value);
    if (value.get<std::uint64_t>() == 0) return nullptr;  // "none" in the editor
    return fmt::format("#{}", value.get<std::uint64_t>());
  }
  if (type == "file") {
    if (!value.is_string()) context_.Expected("a file path", value);
    return ContentPath(folder_, value.get<std::string>());
  }
  if (type == "color") {
    // The editor writes #AARRGGBB; the game reads #RRGGBBAA.
    if (!value.is_string()) context_.Expected("a colour", value);
    const std::string text = value.get<std::string>();
    // Moves the alpha pair to the end: #80FF0000 becomes #FF000080. Text of another length, such
    // as #FF0000, is passed on as it is.
    if (text.size() == 9 && text[0] == '#') return fmt::format("#{}{}", text.substr(3), text.substr(1, 2));
    return text;
  }
  if (type == "string" && value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    // Lets a list or an object be typed into a text property, so "[1, 2]" arrives as two numbers.
    // Bad JSON is reported again through the context to give the error the property's place.
    if (!text.empty() && (text.front() == '[' || text.front() == '{')) {
      try {
        return ParseJson(text, fmt::format("the text after \"{}\"", text.front()));
      } catch (const LoadError& e) {
        context_.Fail(e.what());
      }
    }
  }
  return value;
}

void TiledMapReader::ApplyProperty(GameObject& object, const nlohmann::json& property) {
  if (!property.is_object()) context_.Expected("a property", property);
  const std::string name = Text(property, "name", context_);
  // Already used by ReadMapObject to choose the template, so it is not looked up as a field.
  if (name == "template") return;
  std::string typeName;
  std::string fieldName = name;
  // BoxCollider2D.size splits into the type BoxCollider2D and the field size; without a dot, the
  // components of every registered type are searched.
  if (auto dot = name.find('.'); dot != std::string::npos) {
    typeName = name.substr(0, dot);
    fieldName = name.substr(dot + 1);
  }
  Component* target = nullptr;
  const TypeInfo* targetType = nullptr;
  const FieldInfo* field = nullptr;
  std::vector<std::string> owners;
  std::vector<std::string> available;
  // The search goes on after the first match so that a second owner is noticed and the ambiguity
  // reported, instead of the component order deciding silently.
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    const TypeInfo* type = TypeRegistry::Instance().Of(component);
    if (!type) continue;
    available.push_back(type->Name());
    if (!typeName.empty() && type->Name() != typeName) continue;
    for (const FieldInfo* candidate : type->AllFields())
      if (candidate->name == fieldName) {
        if (!target) target = &component, targetType = type, field = candidate;
        owners.push_back(type->Name());
      }
  }
  if (!field) {
    auto scope = context_.Enter("name");
    std::string list;
    for (const std::string& type : available) list += (list.empty() ? "" : ", ") + type;
    context_.Fail(fmt::format("the property \"{}\" is no field of the object's components ({})", name,
                              list.empty() ? "it has none" : list));
  }
  if (owners.size() > 1) {
    auto scope = context_.Enter("name");
    context_.Fail(fmt::format("the property \"{}\" is a field of {} and {}; name it \"{}.{}\"", name, owners[0],
                              owners[1], owners[0], fieldName));
  }
  // A JSON object with one member, read against a list of just this field, so the component's
  // other fields are not part of the read.
  const nlohmann::json value = {{fieldName, PropertyValue(property)}};
  ReadFields(ErasePointer<Object>(target), {field}, value, context_, targetType->Name());
}

}  // namespace engine
