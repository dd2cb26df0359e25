/*
 * Draws a rule at random, then for each group number in it draws a syllable from that group and
 * appends it. Anything missing or of the wrong kind on the way drops the partial name for the
 * plain one.
 */
#include "game_state/MountainNames.h"

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "toolkit/core/BRVJSON.h"

using rapidjson::Value;

namespace {

constexpr const char* kNamesAsset = "files/config_names.json";
/// Shown after "MOUNT".
constexpr const char* kPlainName = "TARNO";

/// Null unless `list` is an array with something in it.
const Value* drawElement(const Value* list) {
    if (!list || !list->IsArray() || list->Empty())
        return nullptr;
    return list->Begin() + engine::random::integer(0, static_cast<int>(list->Size()) - 1);
}

/// A rule counts the groups from 1.
const Value* groupAt(const Value& groups, const Value& position) {
    // The kind is tested before GetUint, which requires an unsigned number. Position 1 gives the
    // first group; 0 is refused, as subtracting 1 would wrap around.
    const bool exists = position.IsUint() && position.GetUint() >= 1 && position.GetUint() <= groups.Size();
    return exists ? &groups[position.GetUint() - 1] : nullptr;
}

} // namespace

std::string drawMountainName() {
    brv::BRVJSON asset;
    asset.prepareRO(kNamesAsset);
    const Value* groups = engine::json::findArray(asset.getJSONDocument(), "names");
    const Value* rule = drawElement(engine::json::findArray(asset.getJSONDocument(), "rules"));
    if (!groups || !rule || !rule->IsArray())
        return kPlainName;

    std::string name;
    for (const Value& position : rule->GetArray()) {
        // drawElement accepts null, so a position without a group ends up in the check below.
        const Value* syllable = drawElement(groupAt(*groups, position));
        if (!syllable || !syllable->IsString())
            return kPlainName;
        name += syllable->GetString();
    }
    return name.empty() ? kPlainName : name;
}
