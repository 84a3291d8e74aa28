/*
 * Tracks the position inside the content file being read, reports errors with it, and links
 * objects that refer to each other by id. Enter adds a path part and the returned Scope removes
 * it, so a failure names the place reading had reached. Ids and references are collected while the
 * tree is read; ResolveReferences then looks the references up, which lets one point at an object
 * that comes later in the file.
 */
#include "platform/scenes/load_context.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/objects/game_object.h"
#include "platform/scenes/project_settings.h"

namespace engine {

std::string LoadContext::Location() const {
  if (path_.empty()) return "/";
  std::string location;
  for (const std::string& part : path_) {
    location += '/';
    location += part;
  }
  return location;
}

void LoadContext::Fail(const std::string& expected) const {
  throw LoadError(fmt::format("{}: {}: {}", file_, Location(), expected));
}

void LoadContext::Expected(std::string_view what, const nlohmann::json& got) const {
  Fail(fmt::format("expected {}, got {}", what, DescribeJsonKind(got)));
}

// Expected throws, so the code after each check runs only when it passed. A number out of range is
// reported together with the limits, as from -1000000 to 1000000.
float LoadContext::Float(const nlohmann::json& value, std::string_view what) const {
  if (!value.is_number()) Expected(what, value);
  const std::optional<float> number = ContentFloat(value);
  if (!number)
    Expected(fmt::format("{} from -{:.0f} to {:.0f}", what, kLargestContentNumber, kLargestContentNumber), value);
  return *number;
}

LoadContext::Scope LoadContext::Enter(std::string_view key) {
  // JSON pointer escaping, so the location can be pasted into tools.
  std::string part;
  // The key a/b~c becomes a~1b~0c.
  for (char c : key) {
    if (c == '~')
      part += "~0";
    else if (c == '/')
      part += "~1";
    else
      part += c;
  }
  // Pushed before the Scope exists, since its destructor pops the last part whatever it is: scopes
  // must end in the reverse order of entering.
  path_.push_back(std::move(part));
  return Scope(*this);
}

LoadContext::Scope LoadContext::Enter(std::size_t index) {
  path_.push_back(std::to_string(index));
  return Scope(*this);
}

// On a duplicate the map keeps the first object, and the error carries the location being read,
// not that of the first use.
void LoadContext::DeclareId(const std::string& id, GameObject& object) {
  if (!ids_.emplace(id, &object).second) Fail(fmt::format("expected a unique id, but \"{}\" is used twice", id));
}

void LoadContext::DeferReference(const std::string& reference, std::string expected, Resolver resolve) {
  if (!allowsReferences_) Fail("expected no object reference here (only scenes and templates have ids)");
  if (reference.size() < 2 || reference[0] != '#')
    Fail(fmt::format("expected a reference of the form \"#id\", \"#id/Child\" or \"#id:Type\", got \"{}\"", reference));
  // The location is saved as text because path_ has moved on by the time the reference is
  // resolved.
  deferred_.push_back({reference, Location(), std::move(expected), std::move(resolve)});
}

void LoadContext::ResolveReferences() {
  for (const Deferred& d : deferred_) {
    auto fail = [&](const std::string& why) { throw LoadError(fmt::format("{}: {}: {}", file_, d.location, why)); };
    std::string body = d.reference.substr(1);
    std::string componentType;
    // The type is cut off first, then the child path: #door/Frame/Handle:AutoDoor gives the type
    // AutoDoor, the path Frame/Handle and the id door.
    if (auto colon = body.find(':'); colon != std::string::npos) {
      componentType = body.substr(colon + 1);
      body.resize(colon);
    }
    std::string childPath;
    if (auto slash = body.find('/'); slash != std::string::npos) {
      childPath = body.substr(slash + 1);
      body.resize(slash);
    }
    auto it = ids_.find(body);
    if (it == ids_.end())
      fail(fmt::format("reference \"{}\" does not resolve: no object has the id \"{}\"", d.reference, body));
    GameObject* target = it->second;
    // With no child path, the object with the id is itself the target.
    if (!childPath.empty()) {
      target = target->FindByPath(childPath);
      if (!target) fail(fmt::format("reference \"{}\" does not resolve: no child \"{}\"", d.reference, childPath));
    }
    if (!d.resolve(*target, componentType))
      fail(fmt::format("reference \"{}\" does not resolve: expected {}", d.reference, d.expected));
  }
  deferred_.clear();
}

int LoadContext::LayerByName(const std::string& name) const { return project_ ? project_->LayerByName(name) : -1; }

std::optional<float> ContentFloat(const nlohmann::json& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // Written as a negated <= so that NaN, for which the comparison is false, is refused too.
  if (!(std::abs(number) <= kLargestContentNumber)) return std::nullopt;
  return static_cast<float>(number);
}

std::string DescribeJsonKind(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::array:
      return "a list";
    case nlohmann::json::value_t::string:
      return fmt::format("the string \"{}\"", value.get<std::string>());
    case nlohmann::json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return fmt::format("the number {}", value.dump());
    default:
      return "something else";
  }
}

}  // namespace engine
