/*
 * Keeps a wall in a stored JSON file, in metres, and hands it out in pixels. `read` opens the file
 * and passes its root to `readMap`, which checks the wall and scales it; `write` scales a copy
 * back and stores it. Both directions go through the same `describe` functions, so the field names
 * are given once. The tutorial's asset takes the same path through `readMap` as a stored file.
 */
#include "gameplay/map/MapFile.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game_state/ConfigManager.h"
#include "game_state/ProductSettings.h"
#include "game_state/StoredFile.h"
#include "gameplay/map/RockChoice.h"
#include "gameplay/objects/Metre.h"

#include <algorithm>

using namespace engine;

namespace {

/// Metres from the origin. No wall reaches that far, and arithmetic on anything nearer stays finite.
constexpr int kFarthest = 2 * kMaxWallHeight;

// These names are the file format, for reading and writing alike: a renamed one no longer matches
// the walls already stored.
void describe(JsonFields& fields, MapRock& rock) {
    fields.field("position_x", rock.position_x);
    fields.field("position_y", rock.position_y);
    fields.field("size", rock.size);
    fields.field("rock_type", rock.rock_type);
    fields.field("rock_gem", rock.rock_gem);
    fields.field("rock_final", rock.rock_final);
    fields.field("rock_checkpoint", rock.rock_checkpoint);
    fields.field("rock_broken", rock.rock_broken);
    fields.field("rock_path", rock.rock_path);
    fields.truncatedInt("rock_distance", rock.rock_distance);
}

void describe(JsonFields& fields, MapProp& prop) {
    fields.field("position_x", prop.position_x);
    fields.field("position_y", prop.position_y);
    fields.field("size", prop.size);
    fields.field("texture", prop.texture);
    fields.field("col_i", prop.col_i);
    fields.field("color_r", prop.color_r);
    fields.field("color_g", prop.color_g);
    fields.field("color_b", prop.color_b);
}

// The returned function holds a reference, so `content` must outlive its use.
JsonFields::Describe describe(MapContent& content) {
    return [&content](JsonFields& fields) {
        fields.list("rocks", content.rocks, describe);
        fields.list("props", content.props, describe);
    };
}

// Covers the positions and sizes of rocks and props. `rock_distance` is left out because it stays
// in metres in memory too.
template <class Function>
void forEachLength(MapContent& content, Function function) {
    const auto visit = [&](auto& records) {
        for (auto& record : records)
            for (float* length : {&record.position_x, &record.position_y, &record.size})
                function(*length);
    };
    visit(content.rocks);
    visit(content.props);
}

// False for infinity and for NaN as well, since a comparison with NaN fails.
bool isWithinReach(double metres) {
    return std::abs(metres) <= kFarthest;
}

/// A much wider one would catch the grabs meant for its neighbours.
bool hasRockSize(const MapRock& rock) {
    // Sizes are already in pixels when this runs, hence a limit of `metre()` and not 1.
    return rock.size >= 0 && rock.size <= metre();
}

/// No other number names the picture of a plain rock: the rock would be invisible, or look broken, and still take taps.
bool hasRockType(const MapRock& rock) {
    return rock.rock_type >= 0 && rock.rock_type < kRockTypes;
}

bool hasBothLists(const rapidjson::Value& map) {
    return json::find(map, "rocks") && json::find(map, "props");
}

/// Nothing unless the map can be played.
std::optional<MapContent> readMap(const rapidjson::Value& map) {
    MapContent content;
    bool sound = hasBothLists(map) && JsonFields::read(map, describe(content)) &&
                 std::ranges::any_of(content.rocks, &MapRock::rock_final) &&
                 std::ranges::all_of(content.rocks, isWithinReach, &MapRock::rock_distance);
    // Each length is tested while it is still in metres and then scaled, so the checks further
    // down see pixels. With `metre()` at 100, a stored 1.5 becomes 150.
    forEachLength(content, [&, pixels = metre()](float& length) {
        sound = sound && isWithinReach(length);
        length *= pixels;
    });
    // A wall with a gap would be kept for ever, and end the game at this mountain.
    if (!sound || !std::ranges::all_of(content.rocks, hasRockSize) ||
        !std::ranges::all_of(content.rocks, hasRockType) || !canReachSummit(content.rocks))
        return std::nullopt;

    // An unknown picture costs the wall that one prop, not its validity: the way to the summit
    // depends on the rocks alone.
    std::erase_if(content.props, [](const MapProp& prop) { return !files::isAssetName(prop.texture); });
    return content;
}

std::optional<MapContent> readTutorialMap() {
    brv::BRVJSON asset;
    asset.prepareRO(format("files/config_map_%d.json", ConfigManager::getInstance().getTutorialMountainHeight()));
    return readMap(asset.getJSONDocument());
}

StoredFile open(const MapFile& map) {
    return {map.name(), map.key(), map.isCave() ? "MAP_DUNGEON_DATA" : "MAP_DATA"};
}

} // namespace

MapFile MapFile::ofMountain(int mountainIndex) {
    return MapFile(mountainIndex);
}

MapFile MapFile::ofCave() {
    return MapFile(std::nullopt);
}

// The cave has a single file and each mountain its own: index 3 gives "tarno_map_3.crg".
std::string MapFile::name() const {
    return isCave() ? "tarno_map_dungeon.crg" : format("tarno_map_%d.crg", *_mountainIndex);
}

std::string MapFile::key() const {
    if (isCave())
        return ProductSettings::current().caveMapKey;
    // The first '#' gives way to the index, so a key such as "a#b" becomes "a12b" for mountain 12.
    // Without a '#', the mountains share one key.
    std::string key = ProductSettings::current().mountainMapKey;
    if (const std::size_t mark = key.find('#'); mark != std::string::npos)
        key.replace(mark, 1, std::to_string(*_mountainIndex));
    return key;
}

std::optional<MapContent> MapFile::read() const {
    StoredFile file = open(*this);
    if (file.isUnreadable())
        file.reportLoss();
    else if (!file.isMissing() && !hasBothLists(file.root()))
        return std::nullopt;

    // A missing or unreadable file also comes this way, so that mountain 0 can fall back on the
    // tutorial's wall. A file that opens but lacks one of the lists has already returned nothing,
    // for mountain 0 too.
    std::optional<MapContent> content = readMap(file.root());
    return !content && _mountainIndex == 0 ? readTutorialMap() : std::move(content);
}

// Takes its content by value, so the change to metres does not touch the caller's wall.
void MapFile::write(MapContent content) const {
    forEachLength(content, [pixels = metre()](float& length) { length /= pixels; });
    open(*this).write(describe(content));
}

void MapFile::remove() const {
    files::remove(files::writablePath() + name());
}
