#pragma once

#include "game_state/GameData.h"

/// The rules of the air post, apart from the panel that shows them.
namespace air_post {

enum class State { Order, Travel, Arrived };

/// The clock has no say: a parcel that has stopped travelling stays arrived even if the clock is set back.
State stateOf(const GameData::ITEMS& items);

/// What the choice between the two ways to speed a parcel up remembers, in the user data.
struct SpeedUpMemory {
    static constexpr int kNothingPreserved = -1;

    static SpeedUpMemory load();
    void store() const;

    /// For the next choice only: 0 keeps the gems offer, any other value the video.
    int preserved = kNothingPreserved;
    bool lastWasGems = true;
    bool forceGems = false;

    bool operator==(const SpeedUpMemory&) const = default;
};

/// Whether to offer a video rather than ask for gems. While the player can do either, the offers take turns.
bool chooseVideo(SpeedUpMemory& memory, bool videoAvailable, int gems);

} // namespace air_post
