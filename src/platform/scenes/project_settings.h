#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/resources/fields.h"

namespace engine {

// A named input axis: keys that push it to -1 and +1, and a gamepad stick axis.
struct InputAxisSettings {
  std::string name;
  std::vector<std::string> negative;
  std::vector<std::string> positive;
  std::string gamepadAxis;  // "LeftX", "LeftY", "RightX", "RightY" or empty
  float deadZone = 0.19f;

  static void DescribeFields(Fields<InputAxisSettings>& f);
};

// assets/project.json: which scene is at which index, the layers and which of
// them collide, the sorting layers, the input axes and gravity.
class ProjectSettings {
 public:
  // Throws LoadError naming the file, the location and what was expected.
  static ProjectSettings Load(const std::filesystem::path& assetsRoot);

  const std::vector<std::string>& ScenePaths() const { return scenes_; }
  // Index in the scene list of a path ("maps/level1.tmj") or a scene name
  // ("level1"); -1 when absent.
  int SceneIndex(const std::string& pathOrName) const;
  static std::string SceneNameOfPath(const std::string& path);

  const std::string& LayerName(int layer) const { return layers_[static_cast<std::size_t>(layer & 31)]; }
  int LayerByName(const std::string& name) const;
  bool LayersCollide(int a, int b) const { return (collides_[static_cast<std::size_t>(a & 31)] >> (b & 31)) & 1u; }

  const std::vector<std::string>& SortingLayers() const { return sortingLayers_; }
  int SortingLayerIndex(const std::string& name) const;
  const std::vector<InputAxisSettings>& Axes() const { return axes_; }
  glm::vec2 Gravity() const { return gravity_; }

 private:
  std::vector<std::string> scenes_;
  std::array<std::string, 32> layers_;
  std::array<std::uint32_t, 32> collides_;
  std::vector<std::string> sortingLayers_;
  std::vector<InputAxisSettings> axes_;
  glm::vec2 gravity_{0.0f, -9.81f};
};

}  // namespace engine
