#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class Component;
class ProjectSettings;
class Resources;

// A content file that cannot be used. The message already names the file, the
// JSON location and what was expected; loaders print it as one error line.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What reading one file needs: where we are inside it (for error messages),
// the project's layer names, other assets, and the "#id" references of a scene
// or template, which resolve once the whole tree exists.
class LoadContext {
 public:
  LoadContext(std::string file, const ProjectSettings* project, Resources* resources)
      : file_(std::move(file)), project_(project), resources_(resources) {}

  const std::string& File() const { return file_; }
  const ProjectSettings* Project() const { return project_; }
  Resources* GetResources() const { return resources_; }

  // JSON pointer of the value being read, for example /objects/3/components/1/Speed.
  std::string Location() const;
  [[noreturn]] void Fail(const std::string& expected) const;
  // Fails with "expected <what>, got <the value's kind>".
  [[noreturn]] void Expected(std::string_view what, const nlohmann::json& got) const;
  // `value` as a content number (see ContentFloat); fails expecting `what` otherwise.
  float Float(const nlohmann::json& value, std::string_view what) const;

  class Scope {
   public:
    explicit Scope(LoadContext& context) : context_(context) {}
    ~Scope() { context_.path_.pop_back(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    LoadContext& context_;
  };
  [[nodiscard]] Scope Enter(std::string_view key);
  [[nodiscard]] Scope Enter(std::size_t index);

  // Object references. Only scenes and templates have ids.
  bool AllowsReferences() const { return allowsReferences_; }
  void SetAllowsReferences(bool allowed) { allowsReferences_ = allowed; }
  void DeclareId(const std::string& id, GameObject& object);
  // `resolve` gets the object the reference names and the component type after
  // ':' (empty when none); it returns false when that object does not have
  // what the field needs, with `expected` describing it.
  using Resolver = std::function<bool(GameObject& target, const std::string& componentType)>;
  void DeferReference(const std::string& reference, std::string expected, Resolver resolve);
  // Resolves every deferred reference; fails on the first one that does not.
  void ResolveReferences();

  int LayerByName(const std::string& name) const;  // -1 when unknown

 private:
  struct Deferred {
    std::string reference;
    std::string location;
    std::string expected;
    Resolver resolve;
  };

  std::string file_;
  const ProjectSettings* project_;
  Resources* resources_;
  std::vector<std::string> path_;
  bool allowsReferences_ = false;
  std::map<std::string, GameObject*> ids_;
  std::vector<Deferred> deferred_;
};

// The largest magnitude of a number the engine takes from content: far beyond
// any level's size, speed, scale or angle, and small enough that sums and
// products of a few of them stay finite in the float arithmetic of physics and
// rendering, which asserts on infinities.
inline constexpr float kLargestContentNumber = 1e6f;
// `value` as a float when it is a number within +-kLargestContentNumber.
std::optional<float> ContentFloat(const nlohmann::json& value);

// "a string", "a number", ... for messages.
std::string DescribeJsonKind(const nlohmann::json& value);

}  // namespace engine
