#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/objects/game_object.h"
#include "platform/scenes/load_context.h"

namespace engine {

class Resources;

// Builds a scene from a map saved by the Tiled editor (JSON map format, .tmj)
// with its tilesets (.tsj, external or embedded, each a collection of single
// pictures under the content folder). One tile is one world unit, y up; the
// world's origin is the map's bottom-left corner moved by the map properties
// "originX" and "originY" (in tiles), so a level's ground can stand at 0.
//
// - A tile layer becomes an object of the engine layer its "layer" property
//   names (default Ground) drawing each run of equal tiles as one tiled sprite
//   (properties "sortingLayer", default Props, and "sortingOrder"), with one
//   box collider per rectangle of tiles whose tileset marks them "solid".
// - An object layer becomes a folder object of its name holding its objects; a
//   group layer a folder holding its layers.
// - An object is a copy of the template its "template" property or its class
//   names (class "props/lift" is templates/props/lift.json), or a plain marker
//   when it names none. A point stands where it is; a rectangle stands on the
//   middle of its bottom edge and sizes its template's box collider and the
//   Tiled or Sliced sprites of the template's children (which move to the
//   rectangle's middle), so one template draws ground of any size. Every
//   other custom property sets the field of that name ("Speed", or
//   "Lift.Speed" where several components have it) on the template's
//   components: "object" properties and strings "#Name" refer to other
//   objects or layers by their Tiled id or their unique name; strings starting
//   with "[" or "{" are JSON (vectors, lists, records).
// Throws LoadError with the file and JSON location of the first fault.
class TiledMapReader {
 public:
  TiledMapReader(LoadContext& context, Resources& resources) : context_(context), resources_(resources) {}
  std::vector<std::unique_ptr<GameObject>> Read(const nlohmann::json& map);

 private:
  struct Tile {
    std::string sprite;
    bool solid = false;
  };
  struct Tileset {
    std::uint32_t firstGid = 0;
    std::string file;
    std::map<std::uint32_t, Tile> tiles;  // by local id
  };

  void ReadMapProperties(const nlohmann::json& map);
  void ReadTileset(const nlohmann::json& entry);
  void ReadTiles(Tileset& tileset, const nlohmann::json& json, LoadContext& context,
                 const std::filesystem::path& folder);
  void DeclareNames(const nlohmann::json& layers);
  std::unique_ptr<GameObject> ReadLayer(const nlohmann::json& layer);
  std::unique_ptr<GameObject> ReadTileLayer(const nlohmann::json& layer, const std::string& name);
  std::unique_ptr<GameObject> ReadFolder(const nlohmann::json& layer, const std::string& name, const char* listKey);
  std::unique_ptr<GameObject> ReadMapObject(const nlohmann::json& object);
  void FitToRectangle(GameObject& made, glm::vec2 size);
  void ApplyProperty(GameObject& object, const nlohmann::json& property);
  const Tile& TileOf(std::uint32_t gid);
  nlohmann::json PropertyValue(const nlohmann::json& property);
  std::string ContentPath(const std::filesystem::path& folder, const std::string& relative) const;

  LoadContext& context_;
  Resources& resources_;
  std::filesystem::path folder_;  // of the map, for the paths inside it
  int width_ = 0;
  int height_ = 0;
  float tileWidth_ = 1.0f;
  float tileHeight_ = 1.0f;
  glm::vec2 origin_{0.0f};  // in tiles from the bottom-left corner
  std::vector<Tileset> tilesets_;
  std::map<std::string, int> nameCounts_;  // names used once are ids
};

}  // namespace engine
