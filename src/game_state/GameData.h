#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// Everything that outlives a run. Callers change the fields directly and call `save` to keep the change.
/// The fields are named as in the save file. Stamps are whole seconds since the epoch, on the local clock unless
/// noted. A reference into a list holds only until the next call that may append to it.
class GameData {
public:
    static constexpr const char* kSaveFile = "tarno_config.crg";

    struct GENERAL {
        int gems = 0;
        /// On the server-synchronised clock.
        int free_gift_stamp = 0;
        int free_gifts_taken = 0;
        int score_high = 0;
        int score_last = 0;
        int game_count = 0;
        bool sound = true;
        bool music = false;
        bool vibro = true;
        bool follow_fb = false;
        bool follow_twitter = false;
        bool follow_insta = false;
        /// Runs since the last share.
        int share_count = 0;
        bool share_intro = false;
        /// Falls on the first mountain, counted towards showing the tutorial again.
        int tut_death_num = 0;
        bool tutorial = true;
        bool free_revive = true;

        bool operator==(const GENERAL&) const = default;
    };

    struct QUESTS {
        enum QUEST_TYPE : int { UNKNOWN, SCORE, PERFECT, GEMS, CHECKPOINT, METERS };

        struct QUEST {
            int reward = 0;
            int progress = 0;
            int target = 0;
            /// Collected, not merely reached.
            bool completed = false;
            QUEST_TYPE type = UNKNOWN;

            bool operator==(const QUEST&) const = default;
        };

        struct WAVE {
            std::vector<QUEST> quests;
            /// Stays on the last quest once that is collected, so the wave is current through its bonus and countdown.
            int quest_index = 0;
            bool reward_available = true;
            bool reward_collected = false;

            bool operator==(const WAVE&) const = default;
        };

        int wave_index = 0;
        int wave_stamp = 0;
        std::vector<WAVE> waves;

        bool operator==(const QUESTS&) const = default;
    };

    struct ITEMS {
        /// Three parts, each unlocked on its own. A part's queue number is its place in the order of unlocking.
        struct SKIN {
            static constexpr int kLocked = -1;

            SKIN() = default;
            SKIN(std::string skinName, bool fromCave) : dungeon(fromCave), name(std::move(skinName)) {}

            int queue_head = kLocked;
            int queue_outfit = kLocked;
            int queue_tattoo = kLocked;
            bool unlocked_head = false;
            bool unlocked_outfit = false;
            bool unlocked_tattoo = false;
            /// Won only in caves.
            bool dungeon = false;
            std::string name;

            bool operator==(const SKIN&) const = default;
        };

        /// One unlocked part.
        struct SKIN_DATA {
            /// Into `skins`.
            int index = 0;
            int queue = 0;
            bool dungeon = false;
            std::string name;
        };

        // What the climber wears, as indices into `skins`.
        int index_head = 0;
        int index_outfit = 0;
        int index_tattoo = 0;
        // The last queue number given out.
        int queue_head = 0;
        int queue_outfit = 0;
        int queue_tattoo = 0;
        // The air post's delivery.
        int new_item_stamp = 0;
        /// Seconds.
        int new_item_limit = 300;
        bool new_item_counting = false;
        bool new_item_purchased = false;
        std::vector<SKIN> skins;

        bool operator==(const ITEMS&) const = default;
    };

    struct MOUNTAINS {
        struct CONFIGURATION {
            static constexpr const char* kUnnamed = "undefined";

            /// Metres.
            int height = 0;
            /// The theme, 0 to 9.
            int skin = 0;
            bool ground_showed = false;
            std::string name = kUnnamed;

            bool operator==(const CONFIGURATION&) const = default;
        };

        int mountain_index = 0;
        std::vector<CONFIGURATION> configurations;

        bool operator==(const MOUNTAINS&) const = default;
    };

    struct DUNGEON {
        enum DUNGEON_STATE : int { CLOSED, OPEN, STARTED };

        int key_stamp = 0;
        int key_limit = 10;
        int dungeon_stamp = 0;
        int dungeon_limit = 600;
        /// Metres.
        int height = 0;
        /// The theme, 100 to 102 once a cave has been opened.
        int skin = 0;
        DUNGEON_STATE state = CLOSED;
        int completed_count = 0;

        bool operator==(const DUNGEON&) const = default;
    };

    static GENERAL general;
    static QUESTS quests;
    static ITEMS items;
    static MOUNTAINS mountains;
    static DUNGEON dungeon;

    GameData() = delete;

    static void save();
    /// Always leaves a playable state, whatever the file holds. The mountains' heights come from the tuning values.
    static void load();

    // Countdowns, in seconds and never below 0

    /// The exception: -1 until the server's time is known.
    static std::int64_t getTimeLeftForGift();
    static std::int64_t getTimeLeftForDungeonKey();
    static std::int64_t getTimeLeftForDungeon();
    static std::int64_t getTimeLeftForQuestWave();
    static std::int64_t getTimeLeftForNewItem();

    // Quests

    /// Moves on, or appends a random wave, when the current one is used up.
    static QUESTS::WAVE& getCurrentQuestWave();
    static QUESTS::QUEST& getCurrentQuest();
    /// Reached, whether or not collected.
    static bool getCurrentQuestComplete();
    /// Every quest reached and collected.
    static bool getCurrentQuestWaveComplete();
    /// Moves to the next wave, provided the current one has been started.
    static void increaseWaveIndex();
    static int getNumberOfWave();

    // Skins

    /// In the order of unlocking, ordinary skins before cave skins.
    static std::vector<ITEMS::SKIN_DATA> getSkinsUnlockedHeads(bool withDungeon);
    static std::vector<ITEMS::SKIN_DATA> getSkinsUnlockedOutfits(bool withDungeon);
    static std::vector<ITEMS::SKIN_DATA> getSkinsUnlockedTattoos(bool withDungeon);
    static bool areMoreSkinsAvailable(bool withDungeon);
    /// Unlocks a random part of a cave skin or of an ordinary one, and saves. Returns the part ("head", "outfit" or
    /// "tattoo") and the skin's name, or two empty texts when nothing of that kind is left.
    static std::pair<std::string, std::string> unlockSkin(bool fromCave);
    static int getSkinTotalCount();
    static int getSkinDungeonTotalCount();
    /// Counts parts, up to three for each cave skin.
    static int getSkinDungeonLockedCount();

    // Mountains

    /// Extends the chain and names the mountain as needed.
    static MOUNTAINS::CONFIGURATION& getCurrentMountain();

private:
    // What loading adds to a save that lacks it
    static void addDefaultWaves();
    static void addDefaultSkins();
    static void addMissingCaveSkins();
    static void addDefaultMountains();

    static void refreshMountainHeights();
};
