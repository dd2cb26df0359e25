/*
 * Tells how far a parcel has come, and picks a video or gems as the way to speed it up.
 * `chooseVideo` changes only the memory it is given, so the caller loads that before and stores it
 * afterwards.
 */
#include "screens/game_over/AirPost.h"

#include "screens/game_over/Offers.h"
#include "toolkit/core/BRVUserData.h"

#include <utility>

namespace air_post {

namespace {
constexpr const char* kPreservedKey = "PRESERVED_POSTAGE_STATE";
constexpr const char* kLastWasGemsKey = "LAST_POSTAGE_GEMS";
constexpr const char* kForceGemsKey = "FORCE_GEM_POSTAGE";
} // namespace

State stateOf(const GameData::ITEMS& items) {
    if (!items.new_item_purchased)
        return State::Order;
    return items.new_item_counting ? State::Travel : State::Arrived;
}

SpeedUpMemory SpeedUpMemory::load() {
    auto& data = brv::BRVUserData::getInstance();
    // A key that was never set falls back to the struct's own defaults.
    const SpeedUpMemory fresh;
    return {data.getInt(kPreservedKey, fresh.preserved), data.getBool(kLastWasGemsKey, fresh.lastWasGems),
            data.getBool(kForceGemsKey, fresh.forceGems)};
}

void SpeedUpMemory::store() const {
    // Every key that is set rewrites the file.
    const SpeedUpMemory stored = load();
    auto& data = brv::BRVUserData::getInstance();
    if (preserved != stored.preserved)
        data.setInt(kPreservedKey, preserved);
    if (lastWasGems != stored.lastWasGems)
        data.setBool(kLastWasGemsKey, lastWasGems);
    if (forceGems != stored.forceGems)
        data.setBool(kForceGemsKey, forceGems);
}

// With a video ready, enough gems and a fresh memory, the offers run video, gems, video.
// `forceGems` puts gems in once and is cleared by it. With nothing preserved and no video, it
// returns early and leaves `lastWasGems` alone, so no turn is used up.
bool chooseVideo(SpeedUpMemory& memory, bool videoAvailable, int gems) {
    const int preserved = std::exchange(memory.preserved, SpeedUpMemory::kNothingPreserved);
    bool video = false;
    // A preserved video still needs one to be available, or else gems are asked for.
    if (preserved != SpeedUpMemory::kNothingPreserved)
        video = preserved != 0 && videoAvailable;
    else if (!videoAvailable)
        return false;
    else if (gems < kSpeedUpPrice)
        video = true;
    else
        video = !std::exchange(memory.forceGems, false) && memory.lastWasGems;

    memory.lastWasGems = !video;
    return video;
}

} // namespace air_post
