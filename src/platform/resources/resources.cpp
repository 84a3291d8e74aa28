/*
 * Turns content paths and inline JSON into assets that this object owns. A path goes through the
 * cache, then the path checks, then a reader chosen by extension; with no such reader the file is
 * parsed as JSON and the wanted type picks how it is read. Assets can load further assets while
 * they are being read, so LoadOrThrow may re-enter itself, and loading_ holds the paths in
 * progress. Failures travel as LoadError, which LoadOrReport turns into a log line and null.
 */
#include "platform/resources/resources.h"

#include <fmt/format.h>

#include "platform/log.h"
#include "platform/resources/json_file.h"
#include "platform/resources/type_registry.h"
#include "platform/scenes/load_context.h"
#include "platform/scenes/object_tree_reader.h"

namespace engine {

bool ContentFileExists(const std::filesystem::path& file) {
  // The overload taking an error code returns false on a failed lookup where the other one would
  // throw.
  std::error_code error;
  return std::filesystem::exists(file, error);
}

std::filesystem::path Resources::Locate(const std::string& path) const {
  // The first root wins when both have the file.
  if (!generated_.empty() && !ContentFileExists(root_ / path) && ContentFileExists(generated_ / path))
    return generated_ / path;
  return root_ / path;
}

std::unordered_map<std::string, Resources::FileReader>& Resources::FileReaders() {
  // Created on first use, so a registration that runs during static initialization finds the map
  // ready whatever the order of source files.
  static std::unordered_map<std::string, FileReader> readers;
  return readers;
}

bool Resources::RegisterFileReader(std::string extension, FileReader reader) {
  // emplace leaves an existing entry alone and reports false, so the first reader stays.
  return FileReaders().emplace(std::move(extension), std::move(reader)).second;
}

std::unordered_map<std::type_index, Resources::JsonReader>& Resources::JsonReaders() {
  static std::unordered_map<std::type_index, JsonReader> readers;
  return readers;
}

bool Resources::RegisterJsonReader(std::type_index type, JsonReader reader) {
  return JsonReaders().emplace(type, std::move(reader)).second;
}

const Asset* Resources::LoadOrReport(const std::string& path, std::type_index wanted) {
  try {
    return &LoadOrThrow(path, wanted);
  } catch (const LoadError& e) {
    Log::Error(e.what());
    return nullptr;
  }
}

const Asset& Resources::LoadOrThrow(const std::string& path, std::type_index wanted) {
  if (auto it = cache_.find(path); it != cache_.end()) {
    // An earlier caller may have loaded the same path as another type, so a cached asset is
    // checked again.
    CheckType(*it->second, wanted, path);
    return *it->second;
  }
  const std::filesystem::path relative(path);
  // Compared part by part: "a/../b.png" is refused, while "a..b.png" is an ordinary name.
  for (const auto& part : relative)
    if (part == "..") throw LoadError(fmt::format("{}: asset paths must stay inside the content folder", path));
  if (relative.is_absolute() || path.empty())
    throw LoadError(fmt::format("{}: expected a path relative to the content folder", path));
  // If a.json needs b.json and b.json needs a.json, the second request for a.json finds its path
  // still in the set and stops the recursion.
  if (!loading_.insert(path).second) throw LoadError(fmt::format("{}: refers to itself through its assets", path));
  // Takes the path out on return and on a throw alike; otherwise one failed load would make every
  // later try look like a cycle.
  struct Done {
    std::unordered_set<std::string>& loading;
    const std::string& path;
    ~Done() { loading.erase(path); }
  } done{loading_, path};

  std::unique_ptr<Asset> asset;
  // The match is exact, dot and letter case included. A reader chosen by extension knows nothing
  // of the wanted type, hence the check after it.
  if (auto reader = FileReaders().find(relative.extension().string()); reader != FileReaders().end()) {
    asset = reader->second(*this, Locate(path), path);
    CheckType(*asset, wanted, path);
  } else {
    const nlohmann::json json = ReadJsonFile(Locate(path), path);
    LoadContext context(path, &project_, this);
    asset = ReadJson(json, context, wanted);
  }
  asset->path_ = path;
  // "resources/GameSettings.json" gets the name "GameSettings".
  asset->SetName(std::filesystem::path(path).stem().string());
  const Asset& result = *asset;
  // Stored only after reading has succeeded, so a failure leaves no entry. The returned reference
  // stays valid as the cache grows, since the asset itself does not move.
  cache_[path] = std::move(asset);
  return result;
}

const nlohmann::json& Resources::ParsedFile(const std::string& path) {
  if (const auto found = parsed_.find(path); found != parsed_.end()) return found->second;
  // The file is read before emplace runs, so a throw stores nothing. References into an
  // unordered_map survive rehashing.
  return parsed_.emplace(path, ReadJsonFile(Locate(path), path)).first->second;
}

const nlohmann::json* Resources::ParsedFileAt(const std::filesystem::path& file) {
  auto found = parsedAt_.find(file.string());
  if (found == parsedAt_.end()) {
    // An empty optional records that the file is missing, so the disk is not asked again. A file
    // that fails to parse throws before the entry is made and is tried again next time.
    std::optional<nlohmann::json> parsed;
    if (ContentFileExists(file)) parsed = ReadJsonFile(file, "");
    found = parsedAt_.emplace(file.string(), std::move(parsed)).first;
  }
  return found->second ? &*found->second : nullptr;
}

void Resources::ReportOnce(const std::string& message) {
  if (reported_.insert(message).second) Log::Error(message);
}

const Asset& Resources::ReadInline(const nlohmann::json& value, LoadContext& context, std::type_index wanted) {
  std::unique_ptr<Asset> asset = ReadJson(value, context, wanted);
  // The path is the outer file, "#" and the place inside it. Inline assets are not cached: each
  // call builds a new one, kept alive in inline_.
  asset->path_ = context.File() + "#" + context.Location();
  const Asset& result = *asset;
  inline_.push_back(std::move(asset));
  return result;
}

std::unique_ptr<Asset> Resources::ReadJson(const nlohmann::json& value, LoadContext& context, std::type_index wanted) {
  if (wanted == typeid(Template)) return ReadTemplate(value, context);
  if (auto reader = JsonReaders().find(wanted); reader != JsonReaders().end()) return reader->second(value, context);
  return ReadSettings(value, context, wanted);
}

std::unique_ptr<Asset> Resources::ReadSettings(const nlohmann::json& value, LoadContext& context,
                                               std::type_index wanted) {
  const TypeInfo* wantedType = TypeRegistry::Instance().Find(wanted);
  if (!value.is_object()) context.Expected("a settings object", value);
  // The wanted type stands in when "type" is absent, which works only if it can be created. An
  // abstract wanted type needs a "type" naming one of its creatable descendants.
  const TypeInfo* type = wantedType;
  if (auto it = value.find("type"); it != value.end()) {
    auto scope = context.Enter("type");
    if (!it->is_string()) context.Expected("a type name", *it);
    type = TypeRegistry::Instance().Find(it->get<std::string>());
    if (!type || type->GetKind() != TypeInfo::Kind::Asset || !type->IsCreatable())
      context.Fail(fmt::format("expected a settings type, got \"{}\"", it->get<std::string>()));
    if (wantedType && !type->IsA(*wantedType))
      context.Fail(fmt::format("expected a {}, got a {}", wantedType->Name(), type->Name()));
  }
  if (!type || !type->IsCreatable()) context.Fail("expected a \"type\" naming the settings type");
  auto object = type->Create();
  auto asset = std::unique_ptr<Asset>(static_cast<Asset*>(object.release()));
  ReadFields(ErasePointer<Object>(asset.get()), type->AllFields(), value, context, type->Name(), {"type"});
  // Runs after the fields are filled, so the asset can rely on their values.
  asset->OnLoaded(context);
  return asset;
}

std::unique_ptr<Asset> Resources::ReadTemplate(const nlohmann::json& value, LoadContext& context) {
  context.SetAllowsReferences(true);
  ObjectTreeReader reader(context);
  std::unique_ptr<GameObject> root = reader.ReadObject(value);
  // References can be resolved only once the whole tree has been read, and this must happen before
  // the root is handed to the template.
  context.ResolveReferences();
  return std::make_unique<Template>(std::move(root));
}

void Resources::CheckType(const Asset& asset, std::type_index wanted, const std::string& path) {
  // An exact match passes without the registry, so types that are not registered still work. A
  // derived asset passes below only if both types are registered.
  if (wanted == typeid(Asset) || std::type_index(typeid(asset)) == wanted) return;
  const TypeInfo* wantedType = TypeRegistry::Instance().Find(wanted);
  const TypeInfo* actual = TypeRegistry::Instance().Of(asset);
  if (wantedType && actual && actual->IsA(*wantedType)) return;
  throw LoadError(fmt::format("{}: is a {}, expected a {}", path, actual ? actual->Name() : "template",
                              wantedType ? wantedType->Name() : "template"));
}

const Asset* LoadAssetField(const nlohmann::json& value, LoadContext& context, std::type_index wanted) {
  Resources* resources = context.GetResources();
  if (!resources) context.Fail("expected no asset reference here");
  // A template has to be given by path; other assets may be written in place as an object.
  if (value.is_object() && wanted != typeid(Template)) return &resources->ReadInline(value, context, wanted);
  if (!value.is_string()) context.Expected("an asset path under the content folder", value);
  try {
    return &resources->LoadOrThrow(value.get<std::string>(), wanted);
  } catch (const LoadError& e) {
    // The inner file's own message, where the outer file asked for it.
    context.Fail(fmt::format("in the asset it refers to: {}", e.what()));
  }
}

}  // namespace engine
