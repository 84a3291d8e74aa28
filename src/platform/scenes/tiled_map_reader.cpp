/*
 * Turns the JSON of a Tiled map into a list of root objects, one per top-level layer. Read checks
 * the map's header, loads and sorts the tilesets and counts names before it reads a layer, since
 * the layer code depends on all three. Tile layers are not built directly: they are rewritten as
 * JSON in the engine's own object format and passed to ObjectTreeReader. The scope objects from
 * Enter record the JSON location used in error messages, so their lifetimes matter. Code after
 * Fail or Expected relies on those calls not returning.
 */
#include "platform/scenes/tiled_map_reader.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/resources/resources.h"
#include "platform/scenes/object_tree_reader.h"
#include "platform/scenes/solid_cell_rectangles.h"
#include "platform/scenes/tiled_json.h"

namespace engine {

using namespace tiled_json;

namespace {

// The top bits of a tile number tell how the tile is flipped.
constexpr std::uint32_t kFlipX = 0x80000000u;
constexpr std::uint32_t kFlipY = 0x40000000u;
constexpr std::uint32_t kFlipDiagonal = 0x20000000u;
// Masked out of tile numbers with the three flips. It is also the first value too large for a tile
// number, so firstgid and tile ids are checked against it.
constexpr std::uint32_t kFirstFlag = 0x10000000u;
constexpr std::uint32_t kFlags = kFlipX | kFlipY | kFlipDiagonal | kFirstFlag;

glm::vec2 Centre(float x0, float y0, float x1, float y1) { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }

}  // namespace

// Use a reader for one map only: tilesets_ and nameCounts_ are added to and not cleared here.
std::vector<std::unique_ptr<GameObject>> TiledMapReader::Read(const nlohmann::json& map) {
  if (!map.is_object()) context_.Expected("a Tiled map object", map);
  folder_ = std::filesystem::path(context_.File()).parent_path();
  if (const std::string orientation = Text(map, "orientation", context_); orientation != "orthogonal") {
    auto scope = context_.Enter("orientation");
    context_.Fail(fmt::format("expected an orthogonal map, got \"{}\"", orientation));
  }
  // Cell indexes, row heights and the expected length of each layer's data all come from a fixed
  // width and height.
  if (map.value("infinite", false)) {
    auto scope = context_.Enter("infinite");
    context_.Fail("expected a map of fixed size (untick Infinite in the map properties)");
  }
  width_ = PositiveInt(map, "width", context_);
  height_ = PositiveInt(map, "height", context_);
  tileWidth_ = static_cast<float>(PositiveInt(map, "tilewidth", context_));
  tileHeight_ = static_cast<float>(PositiveInt(map, "tileheight", context_));
  ReadMapProperties(map);

  {
    const nlohmann::json& tilesets = List(map, "tilesets", context_);
    auto scope = context_.Enter("tilesets");
    for (std::size_t i = 0; i < tilesets.size(); ++i) {
      auto item = context_.Enter(i);
      ReadTileset(tilesets[i]);
    }
    // TileOf takes the last tileset that starts at or below a number, which is the right one only
    // in ascending order.
    std::sort(tilesets_.begin(), tilesets_.end(),
              [](const Tileset& a, const Tileset& b) { return a.firstGid < b.firstGid; });
  }

  const nlohmann::json& layers = Member(map, "layers", context_);
  auto scope = context_.Enter("layers");
  if (!layers.is_array()) context_.Expected("a list of layers", layers);
  // Must count the whole tree before the first ReadLayer, which gives a layer an id only if its
  // name occurs once anywhere in the map.
  DeclareNames(layers);
  std::vector<std::unique_ptr<GameObject>> roots;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    auto item = context_.Enter(i);
    roots.push_back(ReadLayer(layers[i]));
  }
  return roots;
}

void TiledMapReader::ReadMapProperties(const nlohmann::json& map) {
  const nlohmann::json& properties = List(map, "properties", context_);
  auto scope = context_.Enter("properties");
  for (std::size_t i = 0; i < properties.size(); ++i) {
    auto item = context_.Enter(i);
    const nlohmann::json& property = properties[i];
    if (!property.is_object()) context_.Expected("a property", property);
    const std::string name = Text(property, "name", context_);
    // Selects the field to write; a name other than these two leaves a null pointer and is
    // refused, so a misspelt property does not pass unnoticed.
    float* axis = name == "originX" ? &origin_.x : name == "originY" ? &origin_.y : nullptr;
    if (!axis) {
      auto nameScope = context_.Enter("name");
      context_.Fail(fmt::format("unknown map property \"{}\" (a map has originX and originY)", name));
    }
    auto valueScope = context_.Enter("value");
    const nlohmann::json& value = Member(property, "value", context_);
    *axis = context_.Float(value, "a number of tiles");
  }
}

// Joins and normalises by text alone, without looking at the disk. From folder "maps",
// "../props/a.png" gives "props/a.png", while "../../a.png" gives "../a.png" and is refused for
// still starting with "..". An absolute path replaces the folder in the join and is refused too.
// The result uses forward slashes on every platform.
std::string TiledMapReader::ContentPath(const std::filesystem::path& folder, const std::string& relative) const {
  const std::filesystem::path path = (folder / relative).lexically_normal();
  if (relative.empty() || path.is_absolute() || path.empty() || *path.begin() == "..")
    context_.Fail(fmt::format("expected a path inside the content folder, got \"{}\"", relative));
  return path.generic_string();
}

void TiledMapReader::ReadTileset(const nlohmann::json& entry) {
  if (!entry.is_object()) context_.Expected("a tileset", entry);
  Tileset tileset;
  {
    auto scope = context_.Enter("firstgid");
    const nlohmann::json& first = Member(entry, "firstgid", context_);
    // The type test comes first because get is only meaningful on a number; it also turns away
    // negatives and fractions. The upper bound keeps the flag bits clear, as TileOf compares
    // firstGid with a number that has them removed.
    if (!first.is_number_unsigned() || first.get<std::uint64_t>() == 0 || first.get<std::uint64_t>() >= kFirstFlag)
      context_.Expected("a first tile number above 0", first);
    tileset.firstGid = first.get<std::uint32_t>();
  }
  const std::string source = Text(entry, "source", context_);
  // An embedded tileset has its tiles in the map itself, so faults name the map file and pictures
  // are found from the map's folder.
  if (source.empty()) {  // embedded in the map
    tileset.file = context_.File();
    ReadTiles(tileset, entry, context_, folder_);
  } else {
    auto scope = context_.Enter("source");
    tileset.file = ContentPath(folder_, source);
    try {
      const nlohmann::json& json = resources_.ParsedFile(tileset.file);
      // The tileset file gets a context of its own, so locations inside it are not mixed with the
      // map's. A fault there is caught below and raised again at the map's "source" entry, so the
      // message names both places.
      LoadContext context(tileset.file, context_.Project(), &resources_);
      // Pictures of an external tileset are relative to the tileset's folder, not the map's:
      // "../x.png" in "maps/sets/a.tsj" means "maps/x.png".
      ReadTiles(tileset, json, context, std::filesystem::path(tileset.file).parent_path());
    } catch (const LoadError& e) {
      context_.Fail(fmt::format("in the tileset it refers to: {}", e.what()));
    }
  }
  tilesets_.push_back(std::move(tileset));
}

void TiledMapReader::ReadTiles(Tileset& tileset, const nlohmann::json& json, LoadContext& context,
                               const std::filesystem::path& folder) {
  if (!json.is_object()) context.Expected("a Tiled tileset object", json);
  // A Tile holds one picture path and no rectangle within it, so a sheet cut into tiles cannot be
  // represented.
  if (json.contains("image")) {
    auto scope = context.Enter("image");
    context.Fail("expected a collection of images (one picture per tile), got one picture cut into tiles");
  }
  const nlohmann::json& tiles = List(json, "tiles", context);
  auto scope = context.Enter("tiles");
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    auto item = context.Enter(i);
    const nlohmann::json& tile = tiles[i];
    if (!tile.is_object()) context.Expected("a tile", tile);
    const nlohmann::json& id = Member(tile, "id", context);
    if (!id.is_number_unsigned() || id.get<std::uint64_t>() >= kFirstFlag) {
      auto idScope = context.Enter("id");
      context.Expected("a tile id below 268435456", id);
    }
    Tile read;
    {
      auto imageScope = context.Enter("image");
      const std::string image = Text(tile, "image", context);
      if (image.empty()) context.Fail("expected the tile's picture");
      read.sprite = ContentPath(folder, image);
    }
    // A tile without the property is not solid; one with a value of another type is an error
    // rather than being converted.
    const nlohmann::json solid = PropertyOf(tile, "solid", false, context);
    if (!solid.is_boolean()) {
      auto propertiesScope = context.Enter("properties");
      context.Expected("\"solid\" as true or false", solid);
    }
    read.solid = solid.get<bool>();
    // Keyed by id rather than by position in the list, so gaps between ids are allowed. If an id
    // is repeated, the later tile replaces the earlier.
    tileset.tiles[id.get<std::uint32_t>()] = std::move(read);
  }
}

// Finds the tile for a number from layer data, ignoring its flip bits. With tilesets starting at 1
// and 101, 0x80000069 is masked to 105, belongs to the second and has local id 4. The reference
// points into tilesets_, so it holds only while that list is unchanged.
const TiledMapReader::Tile& TiledMapReader::TileOf(std::uint32_t gid) {
  const std::uint32_t number = gid & ~kFlags;
  const Tileset* owner = nullptr;
  for (const Tileset& tileset : tilesets_)
    if (tileset.firstGid <= number) owner = &tileset;
  if (!owner) context_.Fail(fmt::format("tile {} is in no tileset of the map", number));
  auto it = owner->tiles.find(number - owner->firstGid);
  if (it == owner->tiles.end())
    context_.Fail(fmt::format("tile {} is outside its tileset {} (it has no tile {})", number, owner->file,
                              number - owner->firstGid));
  return it->second;
}

// Counts the names of layers and objects together, going down into groups. Entries of the wrong
// shape are skipped without a message, because the reading pass reports them with their location.
// Unnamed entries count under the empty name, which ReadLayer never declares.
void TiledMapReader::DeclareNames(const nlohmann::json& layers) {
  for (const nlohmann::json& layer : layers) {
    if (!layer.is_object()) continue;
    ++nameCounts_[layer.value("name", "")];
    for (const char* key : {"objects", "layers"}) {
      auto it = layer.find(key);
      if (it == layer.end() || !it->is_array()) continue;
      if (std::string(key) == "layers")
        DeclareNames(*it);
      else
        for (const nlohmann::json& object : *it)
          if (object.is_object()) ++nameCounts_[object.value("name", "")];
    }
  }
}

std::unique_ptr<GameObject> TiledMapReader::ReadLayer(const nlohmann::json& layer) {
  if (!layer.is_object()) context_.Expected("a layer", layer);
  const std::string name = Text(layer, "name", context_);
  const std::string type = Text(layer, "type", context_);
  std::unique_ptr<GameObject> object;
  if (type == "tilelayer")
    object = ReadTileLayer(layer, name);
  else if (type == "objectgroup")
    object = ReadFolder(layer, name, "objects");
  else if (type == "group")
    object = ReadFolder(layer, name, "layers");
  else {
    auto scope = context_.Enter("type");
    context_.Fail(fmt::format("expected a tile, object or group layer, got \"{}\"", type));
  }
  // A name shared with another layer or object is declared for neither, so a reference cannot
  // silently pick one of them.
  if (!name.empty() && nameCounts_[name] == 1) context_.DeclareId(name, *object);
  return object;
}

// Calls ReadLayer for a group's items, which may call back here, so groups can nest to any depth.
// Children keep the order of the file.
std::unique_ptr<GameObject> TiledMapReader::ReadFolder(const nlohmann::json& layer, const std::string& name,
                                                       const char* listKey) {
  auto folder = std::make_unique<GameObject>(name);
  const bool objects = std::string(listKey) == "objects";
  const nlohmann::json& items = List(layer, listKey, context_);
  auto scope = context_.Enter(listKey);
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto item = context_.Enter(i);
    folder->AddChild(objects ? ReadMapObject(items[i]) : ReadLayer(items[i]));
  }
  return folder;
}

std::unique_ptr<GameObject> TiledMapReader::ReadTileLayer(const nlohmann::json& layer, const std::string& name) {
  if (layer.contains("chunks") || layer.value("encoding", "csv") != "csv" || layer.contains("compression")) {
    auto scope = context_.Enter("encoding");
    context_.Fail("expected the tile layer format CSV (map properties, Tile Layer Format)");
  }
  const nlohmann::json sortingLayer = PropertyOf(layer, "sortingLayer", "Props", context_);
  const nlohmann::json sortingOrder = PropertyOf(layer, "sortingOrder", 0, context_);
  const nlohmann::json& data = Member(layer, "data", context_);
  // Widened before multiplying, so that a large map does not overflow int.
  const std::size_t cells = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  // The exact length is what keeps every row * width_ + column below inside the list.
  if (!data.is_array() || data.size() != cells) {
    auto scope = context_.Enter("data");
    context_.Fail(fmt::format("expected a list of {} x {} tile numbers", width_, height_));
  }

  nlohmann::json children = nlohmann::json::array();
  std::vector<bool> solid(cells, false);
  // Draws columns start up to but not including end of one row. Tiled counts rows from the top,
  // the world from the bottom: in a map 10 high, row 2 with columns 3 to 6 has its top at 8, so
  // the sprite is 3 by 1 around (4.5, 7.5).
  auto drawRun = [&](std::uint32_t gid, int start, int end, int row) {
    const Tile& tile = TileOf(gid);
    const float top = static_cast<float>(height_ - row);
    nlohmann::json sprite = {{"type", "SpriteRenderer"},
                             {"sprite", tile.sprite},
                             {"drawMode", "Tiled"},
                             {"size", {end - start, 1}},
                             {"sortingLayerName", sortingLayer},
                             {"sortingOrder", sortingOrder}};
    if (gid & kFlipX) sprite["flipX"] = true;
    if (gid & kFlipY) sprite["flipY"] = true;
    children.push_back({{"name", fmt::format("Tiles{}_{}", row, start)},
                        {"position", Vec(Centre(static_cast<float>(start), top - 1, static_cast<float>(end), top))},
                        {"components", nlohmann::json::array({sprite})}});
  };
  // The tree made from the tiles is read outside "data": what is wrong with it
  // comes from the layer's properties or the tilesets.
  {
    auto dataScope = context_.Enter("data");
    for (int row = 0; row < height_; ++row) {
      int runStart = 0;
      std::uint32_t runGid = 0;
      // Goes one column past the edge, where gid stays 0, to close a run that touches the right
      // side. For the row 5 5 0 7, column 2 draws 5 over [0, 2) and column 4 draws 7 over [3, 4).
      for (int column = 0; column <= width_; ++column) {
        std::uint32_t gid = 0;
        if (column < width_) {
          const std::size_t index = static_cast<std::size_t>(row * width_ + column);
          auto cell = context_.Enter(index);
          if (!data[index].is_number_unsigned() || data[index].get<std::uint64_t>() > 0xffffffffu)
            context_.Expected("a tile number", data[index]);
          gid = data[index].get<std::uint32_t>();
          // This flag swaps the axes, as a quarter turn does, and the sprites made here can only
          // be mirrored in x and y.
          if (gid & kFlipDiagonal) context_.Fail("expected a tile that is not rotated");
          // Zero is an empty cell and has no tileset. Looking the tile up here also reports an
          // unknown number at its own cell, before drawRun asks for it.
          if (gid != 0) solid[index] = TileOf(gid).solid;
        }
        // Compares whole numbers with their flip bits, so a mirrored tile starts a new run and one
        // sprite never mixes orientations.
        if (gid == runGid) continue;
        if (runGid != 0) drawRun(runGid, runStart, column, row);
        runGid = gid;
        runStart = column;
      }
    }
  }

  nlohmann::json components = nlohmann::json::array();
  // Only solidity counts here, so one box can cover tiles with different pictures. row1 and
  // column1 are exclusive and y is turned over: in a map 10 high, rows 8 to 10 and columns 0 to 5
  // give a 5 by 2 box around (2.5, 1).
  for (const CellRect& r : SolidRectangles(solid, width_, height_)) {
    const glm::vec2 centre = Centre(static_cast<float>(r.column0), static_cast<float>(height_ - r.row1),
                                    static_cast<float>(r.column1), static_cast<float>(height_ - r.row0));
    components.push_back(
        {{"type", "BoxCollider2D"}, {"offset", Vec(centre)}, {"size", {r.column1 - r.column0, r.row1 - r.row0}}});
  }
  // Tiles and colliders are placed from the map's corner, and the parent's position shifts them
  // all: with originY 2, the line two tiles above the bottom edge lands at y 0.
  const nlohmann::json tree = {{"name", name},
                               {"position", Vec(-origin_)},
                               {"layer", PropertyOf(layer, "layer", "Ground", context_)},
                               {"components", components},
                               {"children", children}};
  ObjectTreeReader reader(context_);
  return reader.ReadObject(tree);
}

}  // namespace engine
