/*
 * Turns a parsed Tiled map into game objects, one root per top-level layer, measured in tiles with
 * y pointing up. Read checks the map, then fills the shared state the layers depend on: sizes,
 * origin, tilesets sorted by first number, and a count of how often each name occurs. Tile layers
 * and map objects are not built by hand but rewritten as JSON in the game's own object format and
 * handed to ObjectTreeReader. Group layers recurse through ReadFolder and ReadLayer. Errors go
 * through a LoadContext whose nested Enter scopes record the place in the file, and the code
 * counts on Fail and Expected not returning.
 */
#include "platform/tiled_map_reader.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/json_file.h"
#include "platform/object_tree_reader.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources.h"
#include "platform/type_registry.h"

namespace engine {
namespace {

// The top bits of a tile number tell how the tile is flipped.
constexpr std::uint32_t kFlipX = 0x80000000u;
constexpr std::uint32_t kFlipY = 0x40000000u;
constexpr std::uint32_t kFlipDiagonal = 0x20000000u;
// The lowest of the four flag bits, so it doubles as the limit for plain numbers: first tile
// numbers and tile ids must stay below it.
constexpr std::uint32_t kFirstFlag = 0x10000000u;
constexpr std::uint32_t kFlags = kFlipX | kFlipY | kFlipDiagonal | kFirstFlag;

// The returned reference points into `object`, which must outlive it. The final dereference is
// valid only because Fail does not return when the field is missing.
const nlohmann::json& Member(const nlohmann::json& object, const char* key, LoadContext& context) {
  auto it = object.find(key);
  if (it == object.end()) {
    auto scope = context.Enter(key);
    context.Fail("expected this field, but it is missing");
  }
  return *it;
}

// Accepts 1 to 100000. The range is checked on the 64-bit value before it is narrowed to int, and
// a number written with a fraction, such as 16.0, is refused. The sizes read here are used later
// as divisors and as list dimensions, so zero must not get through.
int PositiveInt(const nlohmann::json& object, const char* key, LoadContext& context) {
  const nlohmann::json& value = Member(object, key, context);
  auto scope = context.Enter(key);
  if (!value.is_number_integer() || value.get<std::int64_t>() <= 0 || value.get<std::int64_t>() > 100000)
    context.Expected("a whole number above 0", value);
  return value.get<int>();
}

// A missing field reads as 0, while one that is present must be a number.
float Number(const nlohmann::json& object, const char* key, LoadContext& context) {
  auto it = object.find(key);
  if (it == object.end()) return 0.0f;
  auto scope = context.Enter(key);
  return context.Float(*it, "a number");
}

// A width or height; the editor never writes a negative one.
float Size(const nlohmann::json& object, const char* key, LoadContext& context) {
  const float size = Number(object, key, context);
  if (size < 0.0f) {
    auto scope = context.Enter(key);
    // Indexing a const object needs the key to exist. It does here, because a missing key gives 0
    // and never reaches this branch.
    context.Expected("a size of 0 or more", object[key]);
  }
  return size;
}

// A missing field reads as an empty string, so callers treat absent and empty alike.
std::string Text(const nlohmann::json& object, const char* key, LoadContext& context) {
  auto it = object.find(key);
  if (it == object.end()) return {};
  auto scope = context.Enter(key);
  if (!it->is_string()) context.Expected("a string", *it);
  return it->get<std::string>();
}

// A missing list reads as empty. The reference then points to a static array rather than a
// temporary, so it stays valid for the caller's loop; otherwise it points into `object`.
const nlohmann::json& List(const nlohmann::json& object, const char* key, LoadContext& context) {
  static const nlohmann::json empty = nlohmann::json::array();
  auto it = object.find(key);
  if (it == object.end()) return empty;
  auto scope = context.Enter(key);
  if (!it->is_array()) context.Expected("a list", *it);
  return *it;
}

// The value of the custom property `name` of a layer or tile, or `fallback`.
nlohmann::json PropertyOf(const nlohmann::json& layer, const std::string& name, nlohmann::json fallback,
                             LoadContext& context) {
  // Tiled stores custom properties as a list of objects with a name and a value, so this is a
  // linear search in which the first match wins. The type of the value is left for the caller to
  // check.
  const nlohmann::json& properties = List(layer, "properties", context);
  for (const nlohmann::json& property : properties)
    if (property.is_object() && property.value("name", "") == name && property.contains("value")) return property["value"];
  return fallback;
}

glm::vec2 Centre(float x0, float y0, float x1, float y1) { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }

nlohmann::json Vec(glm::vec2 v) { return nlohmann::json::array({v.x, v.y}); }

// Rectangles of solid cells: runs along each row, a run extended downwards
// while the next row has the very same run.
struct CellRect {
  int column0, column1, row0, row1;  // half open; rows counted from the top
};

// Merging keeps the number of colliders low. `open` holds the rectangles that end at the row just
// above; a run with the same column range takes over such a rectangle's first row, and those not
// continued move to `done`. For example, rows 110, 110 and 111 give columns 0 to 2 over rows 0 to
// 2, then columns 0 to 3 over rows 2 to 3. The result covers each solid cell once.
std::vector<CellRect> SolidRectangles(const std::vector<bool>& solid, int width, int height) {
  std::vector<CellRect> done;
  std::vector<CellRect> open;
  for (int row = 0; row < height; ++row) {
    std::vector<CellRect> runs;
    for (int column = 0; column < width;) {
      if (!solid[static_cast<std::size_t>(row * width + column)]) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < width && solid[static_cast<std::size_t>(row * width + column)]) ++column;
      runs.push_back({start, column, row, row + 1});
    }
    std::vector<CellRect> next;
    for (CellRect& run : runs) {
      auto above = std::find_if(open.begin(), open.end(), [&](const CellRect& r) {
        return r.column0 == run.column0 && r.column1 == run.column1;
      });
      if (above != open.end()) {
        run.row0 = above->row0;
        // Taking the continued rectangle out of `open` keeps the insert after this loop from also
        // listing it as finished.
        open.erase(above);
      }
      next.push_back(run);
    }
    done.insert(done.end(), open.begin(), open.end());
    open = std::move(next);
  }
  // Rectangles that reach the bottom row have no later row to close them.
  done.insert(done.end(), open.begin(), open.end());
  return done;
}

}  // namespace

std::vector<std::unique_ptr<GameObject>> TiledMapReader::Read(const nlohmann::json& map) {
  if (!map.is_object()) context_.Expected("a Tiled map object", map);
  // Relative tileset, picture and file paths in the map are resolved from the folder the map lies
  // in.
  folder_ = std::filesystem::path(context_.File()).parent_path();
  if (const std::string orientation = Text(map, "orientation", context_); orientation != "orthogonal") {
    auto scope = context_.Enter("orientation");
    context_.Fail(fmt::format("expected an orthogonal map, got \"{}\"", orientation));
  }
  if (map.value("infinite", false)) {
    auto scope = context_.Enter("infinite");
    context_.Fail("expected a map of fixed size (untick Infinite in the map properties)");
  }
  // The order matters from here on: sizes, origin and tilesets must be known before any layer is
  // read, because placing objects divides by the tile size and subtracts the origin, and tile
  // layers look up their tiles.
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
    std::sort(tilesets_.begin(), tilesets_.end(), [](const Tileset& a, const Tileset& b) { return a.firstGid < b.firstGid; });
  }

  const nlohmann::json& layers = Member(map, "layers", context_);
  auto scope = context_.Enter("layers");
  if (!layers.is_array()) context_.Expected("a list of layers", layers);
  // Names are counted over the whole tree before the first layer is read. Otherwise the first
  // holder of a shared name would be declared as an id before its duplicate was seen.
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
    // Points at the coordinate to fill. Any other name leaves it null and fails, so a misspelt
    // property is reported instead of ignored. The origin is given in tiles, not pixels.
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

std::string TiledMapReader::ContentPath(const std::filesystem::path& folder, const std::string& relative) const {
  // Works on the text of the path alone. From the folder "maps/town", "../art/a.png" becomes
  // "maps/art/a.png", while "../../../a.png" becomes "../a.png", which still begins with ".." and
  // is refused. Joining an absolute path discards the folder, hence the check for one. An empty
  // `relative` is tested by itself because the join would yield the folder.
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
    // Zero is refused because a 0 in a layer's data means an empty cell.
    if (!first.is_number_unsigned() || first.get<std::uint64_t>() == 0 || first.get<std::uint64_t>() >= kFirstFlag)
      context_.Expected("a first tile number above 0", first);
    tileset.firstGid = first.get<std::uint32_t>();
  }
  const std::string source = Text(entry, "source", context_);
  if (source.empty()) {  // embedded in the map
    tileset.file = context_.File();
    ReadTiles(tileset, entry, context_, folder_);
  } else {
    auto scope = context_.Enter("source");
    tileset.file = ContentPath(folder_, source);
    try {
      const nlohmann::json json = ReadJsonFile(resources_.Locate(tileset.file), tileset.file);
      // An external tileset gets a context of its own, so an error names the tileset file and the
      // place inside it. The handler below wraps that message in the map's context, which adds
      // where the map refers to it. Picture paths then start from the tileset's folder, not the
      // map's.
      LoadContext context(tileset.file, context_.Project(), &resources_);
      ReadTiles(tileset, json, context, std::filesystem::path(tileset.file).parent_path());
    } catch (const LoadError& e) {
      context_.Fail(fmt::format("in the tileset it refers to: {}", e.what()));
    }
  }
  tilesets_.push_back(std::move(tileset));
}

// Serves embedded and external tilesets alike: `context` is that of the file holding the tiles,
// and `folder` is where their picture paths start.
void TiledMapReader::ReadTiles(Tileset& tileset, const nlohmann::json& json, LoadContext& context,
                               const std::filesystem::path& folder) {
  if (!json.is_object()) context.Expected("a Tiled tileset object", json);
  // Each tile is drawn as a whole sprite file, so a single sheet shared by all tiles has nothing
  // to map to.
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
    const nlohmann::json solid = PropertyOf(tile, "solid", false, context);
    if (!solid.is_boolean()) {
      auto propertiesScope = context.Enter("properties");
      context.Expected("\"solid\" as true or false", solid);
    }
    read.solid = solid.get<bool>();
    // Tiles are keyed by their id within the tileset, which may have gaps; a repeated id replaces
    // the earlier tile.
    tileset.tiles[id.get<std::uint32_t>()] = std::move(read);
  }
}

// Strips the flip bits, then finds the owning tileset. With tilesets starting at 1 and 101, tile
// 105 belongs to the second and has the id 4 there. The reference points into `tilesets_`, which
// must not change while it is held; all tilesets are loaded before the first layer.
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

// Counts layers and map objects together, at every depth of group layers, since both declare their
// names as ids in the same context. Malformed entries are passed over here and reported when they
// are read.
void TiledMapReader::DeclareNames(const nlohmann::json& layers) {
  for (const nlohmann::json& layer : layers) {
    if (!layer.is_object()) continue;
    ++nameCounts_[layer.value("name", "")];
    for (const char* key : {"objects", "layers"}) {
      auto it = layer.find(key);
      if (it == layer.end() || !it->is_array()) continue;
      if (std::string(key) == "layers") DeclareNames(*it);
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
  if (type == "tilelayer") object = ReadTileLayer(layer, name);
  else if (type == "objectgroup") object = ReadFolder(layer, name, "objects");
  else if (type == "group") object = ReadFolder(layer, name, "layers");
  else {
    auto scope = context_.Enter("type");
    context_.Fail(fmt::format("expected a tile, object or group layer, got \"{}\"", type));
  }
  // Only a name that occurs once in the map becomes an id. A shared name is declared for none of
  // its holders, so repeated names are allowed but cannot be referred to.
  if (!name.empty() && nameCounts_[name] == 1) context_.DeclareId(name, *object);
  return object;
}

// An object layer or group becomes an empty parent object, with its children in file order. It is
// given no position, so map objects subtract the origin themselves.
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
  // These two values are copied into the sprites unchecked; a wrong one is reported when the
  // finished tree is read.
  const nlohmann::json sortingLayer = PropertyOf(layer, "sortingLayer", "Props", context_);
  const nlohmann::json sortingOrder = PropertyOf(layer, "sortingOrder", 0, context_);
  const nlohmann::json& data = Member(layer, "data", context_);
  // The list must have exactly this many entries, since the loops below index `data` and `solid`
  // by row and column without further checks.
  const std::size_t cells = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  if (!data.is_array() || data.size() != cells) {
    auto scope = context_.Enter("data");
    context_.Fail(fmt::format("expected a list of {} x {} tile numbers", width_, height_));
  }

  nlohmann::json children = nlohmann::json::array();
  std::vector<bool> solid(cells, false);
  // Makes one child that repeats a tile over the columns from `start` up to but not including
  // `end`. Rows count down from the top while y points up: in a map 10 high, row 2 with columns 3
  // to 7 has its top at 8, so the child sits at (5, 7.5) with the size 4 by 1.
  auto drawRun = [&](std::uint32_t gid, int start, int end, int row) {
    const Tile& tile = TileOf(gid);
    const float top = static_cast<float>(height_ - row);
    nlohmann::json sprite = {{"type", "SpriteRenderer"}, {"sprite", tile.sprite}, {"drawMode", "Tiled"},
                             {"size", {end - start, 1}}, {"sortingLayerName", sortingLayer},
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
      // Goes one column past the end, where `gid` stays 0 and so closes a run that touches the
      // right edge. The row 5 5 0 7 gives a run of tile 5 over columns 0 to 2 and one of tile 7
      // over columns 3 to 4.
      for (int column = 0; column <= width_; ++column) {
        std::uint32_t gid = 0;
        if (column < width_) {
          const std::size_t index = static_cast<std::size_t>(row * width_ + column);
          auto cell = context_.Enter(index);
          if (!data[index].is_number_unsigned() || data[index].get<std::uint64_t>() > 0xffffffffu)
            context_.Expected("a tile number", data[index]);
          gid = data[index].get<std::uint32_t>();
          if (gid & kFlipDiagonal) context_.Fail("expected a tile that is not rotated");
          if (gid != 0) solid[index] = TileOf(gid).solid;
        }
        // The comparison includes the flip bits, so a flipped tile never joins a run of unflipped
        // ones.
        if (gid == runGid) continue;
        if (runGid != 0) drawRun(runGid, runStart, column, row);
        runGid = gid;
        runStart = column;
      }
    }
  }

  nlohmann::json components = nlohmann::json::array();
  // Solidity is merged across different pictures, apart from the drawing runs. All the boxes sit
  // on the layer's own object, so their offsets are in map tiles: in a map 3 high, columns 0 to 2
  // and rows 0 to 2 give the centre (1, 2) and the size 2 by 2.
  for (const CellRect& r : SolidRectangles(solid, width_, height_)) {
    const glm::vec2 centre = Centre(static_cast<float>(r.column0), static_cast<float>(height_ - r.row1),
                                    static_cast<float>(r.column1), static_cast<float>(height_ - r.row0));
    components.push_back({{"type", "BoxCollider2D"}, {"offset", Vec(centre)},
                          {"size", {r.column1 - r.column0, r.row1 - r.row0}}});
  }
  // Children and colliders are in map coordinates; moving the parent by minus the origin shifts
  // them all at once, so the map point (originX, originY) lands at zero.
  const nlohmann::json tree = {{"name", name}, {"position", Vec(-origin_)},
                               {"layer", PropertyOf(layer, "layer", "Ground", context_)},
                               {"components", components}, {"children", children}};
  ObjectTreeReader reader(context_);
  return reader.ReadObject(tree);
}

std::unique_ptr<GameObject> TiledMapReader::ReadMapObject(const nlohmann::json& object) {
  if (!object.is_object()) context_.Expected("a map object", object);
  // A shape key that is present but false is accepted.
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
  // Converts pixels to tiles and turns y around. With tiles of 16 pixels, a map 10 high and no
  // origin, the pixel position (16, 32) becomes (1, 8).
  const float x = Number(object, "x", context_) / tileWidth_ - origin_.x;
  const float y = static_cast<float>(height_) - Number(object, "y", context_) / tileHeight_ - origin_.y;
  const float width = Size(object, "width", context_) / tileWidth_;
  const float height = Size(object, "height", context_) / tileHeight_;
  // An object with no width and no height counts as a point even when it is not marked as one.
  const bool rectangle = !object.value("point", false) && (width > 0.0f || height > 0.0f);

  std::string templatePath;
  // The template comes from the object's class, which may be stored under either key, with "type"
  // taking precedence. A "template" property overrides both, and it has to be found now because
  // the tree is read before the other properties are applied.
  std::string templateName = Text(object, "type", context_);
  if (templateName.empty()) templateName = Text(object, "class", context_);
  if (!templateName.empty()) templatePath = "templates/" + templateName + ".json";
  const nlohmann::json& properties = List(object, "properties", context_);
  for (std::size_t i = 0; i < properties.size(); ++i)
    if (properties[i].is_object() && properties[i].value("name", "") == "template") {
      auto scope = context_.Enter("properties");
      auto item = context_.Enter(i);
      const nlohmann::json value = PropertyValue(properties[i]);
      if (!value.is_string()) context_.Expected("a template path", value);
      templatePath = value.get<std::string>();
      templateName = templatePath;
    }

  // Tiled places a rectangle by its top left corner, the game object stands at the middle of its
  // bottom edge. A rectangle at (1, 8) that is 2 wide and 1 high puts the object at (2, 7). Points
  // keep their position.
  nlohmann::json tree = {{"name", name.empty() ? "Object" : name},
                         {"position", Vec(rectangle ? glm::vec2(x + width * 0.5f, y - height) : glm::vec2(x, y))}};
  std::unique_ptr<GameObject> made;
  if (!templatePath.empty()) {
    auto scope = context_.Enter("template");
    // Checked before the tree is read, so the message can use the name the designer gave.
    if (!ContentFileExists(resources_.Locate(ContentPath({}, templatePath))))
      context_.Fail(fmt::format("unknown template \"{}\": there is no {}", templateName, templatePath));
    tree["template"] = templatePath;
  }
  {
    ObjectTreeReader reader(context_);
    made = reader.ReadObject(tree);
  }

  // Fitting comes before the properties, so a size or offset set by hand on the map object wins
  // over the rectangle.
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
  // Declared as plain digits, the form that PropertyValue refers to: a property pointing at object
  // 12 reads as "#12".
  context_.DeclareId(fmt::format("{}", id.get<std::uint64_t>()), *made);
  if (!name.empty() && nameCounts_[name] == 1) context_.DeclareId(name, *made);
  return made;
}

// The object stands at the middle of the rectangle's bottom edge, so whatever covers the rectangle
// is moved up by half its height: a rectangle 1 high gives an offset of 0.5. An object without a
// box collider skips that step.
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
    bool covers = false;
    // Only direct children are looked at. Those with just simple sprites keep their size and
    // place; a child with a tiled or stretched one is resized and its whole local position is
    // replaced, z included.
    for (SpriteRenderer* sprite : child.GetComponents<SpriteRenderer>())
      if (sprite->DrawMode() != SpriteDrawMode::Simple) {
        sprite->SetSize(size);
        covers = true;
      }
    if (covers) child.GetTransform().SetLocalPosition({0.0f, size.y * 0.5f, 0.0f});
  }
}

// Translates an editor value into the form the game's field reader takes. Numbers, booleans and
// ordinary strings pass through unchanged, and the field's own type is checked later by
// ReadFields.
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
    // "#80FF0000" becomes "#FF000080". Text of any other length is passed on as it is.
    if (text.size() == 9 && text[0] == '#') return fmt::format("#{}{}", text.substr(3), text.substr(1, 2));
    return text;
  }
  if (type == "string" && value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    // Lets a text property carry a list or an object, such as "[1, 2]". The price is that text
    // starting with either bracket must be valid JSON, or the load fails.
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

// Sets one component field from a custom property. The name is either a bare field or
// "Type.field", split at the first dot; the bare form works only when a single component has that
// field.
void TiledMapReader::ApplyProperty(GameObject& object, const nlohmann::json& property) {
  if (!property.is_object()) context_.Expected("a property", property);
  const std::string name = Text(property, "name", context_);
  // Already used by ReadMapObject to choose the template, and not a component field.
  if (name == "template") return;
  std::string typeName;
  std::string fieldName = name;
  if (auto dot = name.find('.'); dot != std::string::npos) {
    typeName = name.substr(0, dot);
    fieldName = name.substr(dot + 1);
  }
  Component* target = nullptr;
  const TypeInfo* targetType = nullptr;
  const FieldInfo* field = nullptr;
  std::vector<std::string> owners;
  std::vector<std::string> available;
  // The search goes on after the first match so that an ambiguous name is reported instead of
  // settled by component order. `available` is collected only for the error text.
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
  // Wraps the value as an object with one field and passes only that field's description, so the
  // component's other fields keep what the template gave them. `target` and `targetType` were set
  // together with `field`, so neither is null here.
  const nlohmann::json value = {{fieldName, PropertyValue(property)}};
  ReadFields(ErasePointer<Object>(target), {field}, value, context_, targetType->Name());
}

}  // namespace engine
