/*
 * Builds JSON schemas for scenes, templates and settings assets from the type registry and writes
 * them to a folder. Each document has its own root and a full copy of the shared definitions under
 * "$defs", where each creatable type has an entry that other parts point at by reference. The
 * registry is read anew for each document, so a type must be registered before the schema is built
 * to appear in it.
 */
#include "platform/resources/json_schema.h"

#include <fstream>
#include <system_error>
#include <typeindex>

#include "platform/resources/type_registry.h"
#include "platform/scenes/template.h"

namespace engine {
namespace {

// This dialect honours keywords that stand beside a "$ref"; Document puts the title and "$defs"
// beside the bare reference that is the template root.
constexpr const char* kDialect = "https://json-schema.org/draft/2020-12/schema";

// The prefixes keep a component and a settings type of the same name apart, and both clear of the
// plain "component", "settings" and "object" entries.
std::string ComponentDef(const TypeInfo& type) { return "component." + type.Name(); }
std::string SettingsDef(const TypeInfo& type) { return "settings." + type.Name(); }
nlohmann::json RefTo(const std::string& def) { return {{"$ref", "#/$defs/" + def}}; }

// The fields of a type with the defaults of a fresh instance, and its name as
// the value of "type".
nlohmann::json TypeSchema(const TypeInfo& type) {
  const std::unique_ptr<Object> defaults = type.Create();
  nlohmann::json schema = ObjectSchema(type.AllFields(), ErasePointer(defaults.get()));
  schema["title"] = type.Name();
  // Added by hand because ObjectSchema allows no keys beyond the described fields.
  schema["properties"]["type"] = {{"const", type.Name()}};
  // Only components must name their type here. A settings object written inline in an asset field
  // may leave it out as far as the schema goes; JsonSchema::Settings demands it for whole files.
  if (type.GetKind() == TypeInfo::Kind::Component) {
    schema["properties"]["enabled"] = {{"type", "boolean"}, {"default", true}};
    schema["required"] = nlohmann::json::array({"type"});
  }
  return schema;
}

nlohmann::json AnyOf(nlohmann::json first, nlohmann::json second) {
  return {{"anyOf", nlohmann::json::array({std::move(first), std::move(second)})}};
}

nlohmann::json TypeOnly(const char* type) { return {{"type", type}}; }

nlohmann::json ListOf(nlohmann::json items) { return {{"type", "array"}, {"items", std::move(items)}}; }

// Two or three numbers; `allowNumber`: or one number for all three.
nlohmann::json PlacedVector(bool allowNumber) {
  nlohmann::json list = ListOf(TypeOnly("number"));
  list["minItems"] = 2;
  list["maxItems"] = 3;
  return allowNumber ? AnyOf(TypeOnly("number"), list) : list;
}

nlohmann::json ObjectDefinition() {
  nlohmann::json layerNumber = TypeOnly("integer");
  layerNumber["minimum"] = 0;
  layerNumber["maximum"] = 31;
  nlohmann::json properties = nlohmann::json::object();
  properties["name"] = TypeOnly("string");
  properties["id"] = TypeOnly("string");
  properties["template"] = TypeOnly("string");
  properties["template"]["description"] = "a template path; the other keys override its copy";
  properties["layer"] = AnyOf(TypeOnly("string"), layerNumber);
  properties["active"] = {{"type", "boolean"}, {"default", true}};
  properties["position"] = PlacedVector(false);
  properties["rotation"] = AnyOf(TypeOnly("number"), NumberListSchema(3));
  properties["scale"] = PlacedVector(true);
  properties["components"] = ListOf(RefTo("component"));
  // Refers back to the definition being built, which is what lets children nest to any depth.
  properties["children"] = ListOf(RefTo("object"));
  return {{"type", "object"}, {"properties", std::move(properties)}, {"additionalProperties", false}};
}

nlohmann::json Definitions() {
  nlohmann::json defs = nlohmann::json::object();
  nlohmann::json components = nlohmann::json::array();
  nlohmann::json settings = nlohmann::json::array();
  for (const auto& type : TypeRegistry::Instance().Types()) {
    // TypeSchema makes an instance of the type, so one that cannot be created must be skipped.
    if (!type->IsCreatable()) continue;
    if (type->GetKind() == TypeInfo::Kind::Component) {
      defs[ComponentDef(*type)] = TypeSchema(*type);
      components.push_back(RefTo(ComponentDef(*type)));
    } else {
      defs[SettingsDef(*type)] = TypeSchema(*type);
      settings.push_back(RefTo(SettingsDef(*type)));
    }
  }
  defs["component"] = {{"anyOf", components}};
  defs["settings"] = {{"anyOf", settings}};
  defs["object"] = ObjectDefinition();
  return defs;
}

nlohmann::json Document(const std::string& title, nlohmann::json root) {
  root["$schema"] = kDialect;
  root["title"] = title;
  root["$defs"] = Definitions();
  return root;
}

}  // namespace

// Declared with the field types, which cannot see the registry.
nlohmann::json AssetFieldSchema(std::type_index wanted) {
  nlohmann::json path = TypeOnly("string");
  path["description"] = "an asset path under the content folder";
  nlohmann::json choices = nlohmann::json::array({std::move(path), TypeOnly("null")});
  const TypeInfo* wantedType = TypeRegistry::Instance().Find(wanted);
  // Inline objects are offered for registered asset types other than Template. References instead
  // of copies keep a settings type with a field of its own type from expanding without end.
  if (wanted != typeid(Template) && wantedType && wantedType->GetKind() == TypeInfo::Kind::Asset)
    for (const auto& type : TypeRegistry::Instance().Types())
      if (type->IsCreatable() && type->IsA(*wantedType)) choices.push_back(RefTo(SettingsDef(*type)));
  return {{"anyOf", choices}};
}

nlohmann::json JsonSchema::Scene() {
  nlohmann::json properties = nlohmann::json::object();
  properties["name"] = TypeOnly("string");
  properties["objects"] = ListOf(RefTo("object"));
  return Document("Scene",
                  {{"type", "object"}, {"properties", std::move(properties)}, {"additionalProperties", false}});
}

nlohmann::json JsonSchema::Template() { return Document("Template", RefTo("object")); }

nlohmann::json JsonSchema::Settings() {
  nlohmann::json named = {{"required", nlohmann::json::array({"type"})}};
  return Document("Settings asset", {{"allOf", nlohmann::json::array({std::move(named), RefTo("settings")})}});
}

bool JsonSchema::WriteAll(const std::filesystem::path& folder, std::string& error) {
  std::error_code code;
  std::filesystem::create_directories(folder, code);
  if (code) {
    error = folder.string() + ": " + code.message();
    return false;
  }
  // All three documents are built before the first file is opened.
  const std::pair<const char*, nlohmann::json> files[] = {
      {kSceneFile, Scene()}, {kTemplateFile, Template()}, {kSettingsFile, Settings()}};
  for (const auto& [name, schema] : files) {
    const std::filesystem::path path = folder / name;
    std::ofstream out(path);
    out << schema.dump(2) << '\n';
    // Output is buffered, so a failed write may show only at the flush; a file that did not open
    // fails here too. Files written earlier in the loop stay in place.
    if (!out.flush()) {
      error = path.string() + ": cannot be written";
      return false;
    }
  }
  return true;
}

}  // namespace engine
