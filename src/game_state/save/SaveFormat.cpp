/*
 * Ties each field of `GameData` that belongs in the save to a JSON name, in a tree of `describe`
 * functions. `describeSave` names the five sections, and each section's `describe` lists its own
 * fields and passes its lists on to the `describe` of their elements. Everything goes to
 * `JsonFields` by reference, so one description can serve to write a value or to replace it. Enums
 * go through a temporary of a plain type and are cast back afterwards. Numbers are not checked for
 * range here: that is the work of `repairSave`, once a save is loaded.
 */
#include "game_state/save/SaveFormat.h"

#include "game_state/GameData.h"
#include "game_state/JsonFields.h"

#include <algorithm>
#include <array>

namespace {

using QUESTS = GameData::QUESTS;

/// By `QUEST_TYPE`.
constexpr std::array<std::string_view, 6> kQuestTypeNames{"", "score", "perfect", "gems", "checkpoint", "meters"};

// The cast to an unsigned type lets one comparison catch both ends: a negative value becomes a
// huge index and fails the test just as 6 does.
std::string_view nameOf(QUESTS::QUEST_TYPE type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kQuestTypeNames.size() ? kQuestTypeNames[index] : "";
}

// The position in the table is the enum's value, so "gems", found at position 3, becomes the type
// of value 3. The table must therefore stay in the order of `QUEST_TYPE`. A name that is not in it
// gives `UNKNOWN`.
QUESTS::QUEST_TYPE questTypeNamed(std::string_view name) {
    const auto found = std::ranges::find(kQuestTypeNames, name);
    return found == kQuestTypeNames.end() ? QUESTS::UNKNOWN
                                          : static_cast<QUESTS::QUEST_TYPE>(found - kQuestTypeNames.begin());
}

void describe(JsonFields& fields, GameData::GENERAL& general) {
    fields.field("gems", general.gems);
    fields.field("free_gift_stamp", general.free_gift_stamp);
    fields.field("free_gifts_taken", general.free_gifts_taken);
    fields.field("score_high", general.score_high);
    fields.field("score_last", general.score_last);
    fields.field("game_count", general.game_count);
    fields.field("sound", general.sound);
    fields.field("music", general.music);
    fields.field("vibro", general.vibro);
    fields.field("follow_fb", general.follow_fb);
    fields.field("follow_twitter", general.follow_twitter);
    fields.field("follow_insta", general.follow_insta);
    fields.field("share_count", general.share_count);
    fields.field("share_intro", general.share_intro);
    fields.field("tut_death_num", general.tut_death_num);
    fields.field("tutorial", general.tutorial);
    fields.field("free_revive", general.free_revive);
}

void describe(JsonFields& fields, QUESTS::QUEST& quest) {
    fields.field("reward", quest.reward);
    fields.field("progress", quest.progress);
    fields.field("target", quest.target);
    fields.field("completed", quest.completed);

    // The type travels as a name, so the save does not depend on the enum's numbers. If `field`
    // leaves the string alone, the name leads back to the same type; if it replaces it, the new
    // name decides.
    std::string type(nameOf(quest.type));
    fields.field("type", type);
    quest.type = questTypeNamed(type);
}

void describe(JsonFields& fields, QUESTS::WAVE& wave) {
    // May equal the number of quests: 3 in a wave of three means that the wave is used up.
    fields.field("quest_index", wave.quest_index);
    fields.field("reward_available", wave.reward_available);
    fields.field("reward_collected", wave.reward_collected);
    // Overloads are looked up among those declared above, so the `describe` of an element has to
    // stand before that of the type which lists it.
    fields.list("quests", wave.quests, describe);
}

void describe(JsonFields& fields, QUESTS& quests) {
    fields.field("wave_index", quests.wave_index);
    fields.field("wave_stamp", quests.wave_stamp);
    fields.list("waves", quests.waves, describe);
}

void describe(JsonFields& fields, GameData::ITEMS::SKIN& skin) {
    // These three may go down to `kLocked`, the lowest value that `repairSave` lets stand, whereas
    // the counters of the same names in `ITEMS` stop at 0.
    fields.field("queue_head", skin.queue_head);
    fields.field("queue_outfit", skin.queue_outfit);
    fields.field("queue_tattoo", skin.queue_tattoo);
    fields.field("unlocked_head", skin.unlocked_head);
    fields.field("unlocked_outfit", skin.unlocked_outfit);
    fields.field("unlocked_tattoo", skin.unlocked_tattoo);
    fields.field("dungeon", skin.dungeon);
    fields.field("name", skin.name);
}

void describe(JsonFields& fields, GameData::ITEMS& items) {
    fields.field("index_head", items.index_head);
    fields.field("index_outfit", items.index_outfit);
    fields.field("index_tattoo", items.index_tattoo);
    fields.field("queue_head", items.queue_head);
    fields.field("queue_outfit", items.queue_outfit);
    fields.field("queue_tattoo", items.queue_tattoo);
    fields.field("new_item_stamp", items.new_item_stamp);
    fields.field("new_item_limit", items.new_item_limit);
    fields.field("new_item_counting", items.new_item_counting);
    fields.field("new_item_purchased", items.new_item_purchased);
    fields.list("skins", items.skins, describe);
}

void describe(JsonFields& fields, GameData::MOUNTAINS::CONFIGURATION& mountain) {
    fields.field("height", mountain.height);
    fields.field("skin", mountain.skin);
    fields.field("ground_showed", mountain.ground_showed);
    fields.field("name", mountain.name);
}

void describe(JsonFields& fields, GameData::MOUNTAINS& mountains) {
    // May point past the end of the list below. With 12 mountains `repairSave` keeps an index of
    // up to 112, and brings 113 down to 11, the last one.
    fields.field("mountain_index", mountains.mountain_index);
    fields.list("configurations", mountains.configurations, describe);
}

void describe(JsonFields& fields, GameData::DUNGEON& dungeon) {
    fields.field("key_stamp", dungeon.key_stamp);
    fields.field("key_limit", dungeon.key_limit);
    fields.field("dungeon_stamp", dungeon.dungeon_stamp);
    fields.field("dungeon_limit", dungeon.dungeon_limit);
    fields.field("height", dungeon.height);
    fields.field("skin", dungeon.skin);

    // A reference to the enum would not bind to an `int`, hence the copy. The cast back accepts
    // any number; `repairSave` later turns whatever is neither `OPEN` nor `STARTED` into `CLOSED`.
    int state = dungeon.state;
    fields.field("state", state);
    dungeon.state = static_cast<GameData::DUNGEON::DUNGEON_STATE>(state);

    fields.field("completed_count", dungeon.completed_count);
}

} // namespace

// The strings here and above are the member names in the save. Renaming one cuts it off from
// values stored under the old name.
void describeSave(JsonFields& fields) {
    fields.object("general", GameData::general, describe);
    fields.object("quests", GameData::quests, describe);
    fields.object("items", GameData::items, describe);
    fields.object("mountains", GameData::mountains, describe);
    fields.object("dungeon", GameData::dungeon, describe);
}
