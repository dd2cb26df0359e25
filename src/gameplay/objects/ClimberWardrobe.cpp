/*
 * Turns the player's chosen skins into attachments on the climber's skeleton. `selectedLook`
 * reduces the saved indices to three names, for head, outfit and tattoo. `dress` looks up each
 * name in its own table and writes that row's attachments into the slots, and `trailColorsOf`
 * reads the trail from the tattoo table. The three parts are independent, so a head of one skin
 * can go with the outfit of another.
 */
#include "gameplay/objects/ClimberWardrobe.h"

#include <array>
#include <optional>

using namespace engine;

namespace {

// Each table gives, for a skin's name, the attachments that make up that part of the look.

struct Head {
    // The left ribbon has its own column because "scotsman" shows it without a bandana; in the
    // other rows the two agree.
    std::string_view name, bandana, leftRibbon, cap, hair, face;
};

// `skeletonSkin` is the skin set on the skeleton and need not equal the name: "archer" uses
// "cowboy" and "scotsman" uses "classic".
struct Outfit {
    std::string_view name, skeletonSkin, body, upperArms, forearms, hips, thighs, shins;
};

using Trail = std::array<Color3, 2>;

// One motif serves the body and both arms. The trail belongs to the tattoo, not to the outfit.
struct Tattoo {
    std::string_view name, motif;
    // Stays empty in rows that give no third value.
    std::optional<Trail> trail;
};

// clang-format off
constexpr Head kHeads[] = {
    {"standart",  "images", "images",   "off",       "on",        "standart"},
    {"orange",    "off",    "off",      "orange",    "on",        "standart"},
    {"hody",      "off",    "off",      "hody",      "on",        "standart"},
    {"barbarian", "off",    "off",      "barbarian", "on",        "standart"},
    {"cowboy",    "off",    "off",      "cowboy",    "on",        "standart"},
    {"american",  "off",    "off",      "american",  "off",       "standart"},
    {"toreador",  "off",    "off",      "toreador",  "off",       "standart"},
    {"sky_blue",  "off",    "off",      "sky_blue",  "on",        "standart"},
    {"str_hair",  "off",    "off",      "str_hair",  "off",       "standart"},
    {"tiger",     "tiger",  "tiger",    "off",       "on",        "standart"},
    {"wrestler",  "off",    "off",      "off",       "off",       "wrestler"},
    {"cool",      "off",    "off",      "cool",      "cool",      "standart"},
    {"afro",      "off",    "off",      "off",       "afro",      "standart"},
    {"caveman",   "off",    "off",      "off",       "caveman",   "standart"},
    {"cameraman", "off",    "off",      "off",       "cameraman", "standart"},
    {"macho",     "off",    "off",      "off",       "macho",     "standart"},
    {"archer",    "off",    "off",      "off",       "archer",    "standart"},
    {"ninja",     "ninja",  "ninja",    "off",       "ninja",     "standart"},
    {"rambo",     "off",    "off",      "off",       "rambo",     "standart"},
    {"sailor",    "off",    "off",      "off",       "sailor",    "standart"},
    {"scotsman",  "off",    "scotsman", "off",       "scotsman",  "standart"},
};

// Values are matched to fields by position and are all strings, so a swapped pair of columns would
// still compile. A row may borrow parts from another skin, as "hody" does with the shins of
// "orange".
constexpr Outfit kOutfits[] = {
    {"standart",  "cowboy",    "off",       "off",      "off",       "classic",   "classic",   "classic"},
    {"orange",    "orange",    "orange",    "off",      "off",       "orange",    "orange",    "orange"},
    {"hody",      "hody",      "hody",      "hody",     "hody",      "hody",      "hody",      "orange"},
    {"barbarian", "barbarian", "barbarian", "off",      "barbarian", "barbarian", "barbarian", "barbarian"},
    {"cowboy",    "cowboy",    "cowboy",    "off",      "off",       "cowboy",    "cowboy",    "cowboy"},
    {"american",  "american",  "american",  "off",      "off",       "american",  "american",  "american"},
    {"toreador",  "toreador",  "toreador",  "toreador", "toreador",  "toreador",  "toreador",  "toreador"},
    {"sky_blue",  "sky_blue",  "sky_blue",  "off",      "off",       "sky_blue",  "sky_blue",  "sky_blue"},
    {"str_hair",  "str_hair",  "str_hair",  "str_hair", "off",       "str_hair",  "str_hair",  "str_hair"},
    {"tiger",     "tiger",     "tiger",     "tiger",    "off",       "tiger",     "tiger",     "tiger"},
    {"wrestler",  "wrestler",  "wrestler",  "off",      "off",       "wrestler",  "wrestler",  "wrestler"},
    {"cool",      "cool",      "cool",      "cool",     "off",       "cool",      "cool",      "cool"},
    {"afro",      "afro",      "afro",      "off",      "off",       "afro",      "afro",      "afro"},
    {"caveman",   "caveman",   "caveman",   "off",      "off",       "caveman",   "afro",      "caveman"},
    {"cameraman", "cameraman", "cameraman", "off",      "off",       "cameraman", "cameraman", "caveman"},
    {"macho",     "macho",     "macho",     "off",      "off",       "macho",     "macho",     "macho"},
    {"archer",    "cowboy",    "archer",    "off",      "off",       "archer",    "archer",    "archer"},
    {"ninja",     "ninja",     "ninja",     "ninja",    "ninja",     "ninja",     "ninja",     "ninja"},
    {"rambo",     "toreador",  "rambo",     "off",      "off",       "rambo",     "rambo",     "rambo"},
    {"sailor",    "cameraman", "sailor",    "sailor",   "off",       "sailor",    "sailor",    "sailor"},
    {"scotsman",  "classic",   "scotsman",  "scotsman", "off",       "scotsman",  "barbarian", "scotsman"},
};

// The names are those of the skins, as in the other tables, and not those of the motifs: the skin
// "caveman" brings the motif "tiger".
constexpr Tattoo kTattoos[] = {
    {"standart",  "off"},
    {"orange",    "leaves"},
    {"hody",      "baseball"},
    {"barbarian", "bat"},
    {"cowboy",    "bomb"},
    {"american",  "dragon"},
    {"toreador",  "fish"},
    {"sky_blue",  "lightning"},
    {"str_hair",  "rock"},
    {"tiger",     "see"},
    {"wrestler",  "skull"},
    {"cool",      "sun"},
    {"afro",      "swords"},
    {"caveman",   "tiger"},
    {"cameraman", "web"},
    {"macho",     "yy"},
    {"archer",    "fire",      Trail{{{255, 48, 15}, {255, 219, 33}}}},
    {"ninja",     "gun",       Trail{{{255, 255, 255}, {91, 91, 91}}}},
    {"rambo",     "heart",     Trail{{{255, 157, 157}, {89, 145, 255}}}},
    {"sailor",    "moth",      Trail{{{71, 177, 235}, {50, 56, 119}}}},
    {"scotsman",  "skull2",    Trail{{{11, 65, 213}, {240, 50, 0}}}},
};
// clang-format on

template <class Row, std::size_t Count>
const Row* findRow(const Row (&table)[Count], std::string_view name) {
    // Works for all three tables because their rows share a `name` member. The first match would
    // win if a name stood there twice.
    const Row* row = std::ranges::find(table, name, &Row::name);
    // The pointer leads into a table of static lifetime, so callers may keep it. Null stands for
    // an unknown name.
    return row == std::end(table) ? nullptr : row;
}

} // namespace

// Repairs the saved choice on reading: an index that is out of range or points at a locked part
// falls back to the first skin. The stored indices are left as they are.
ClimberLook selectedLook(const GameData::ITEMS& items) {
    using Skin = GameData::ITEMS::SKIN;
    // Without skins there is no first one to fall back on, and reading it below would go out of
    // range.
    if (items.skins.empty())
        return {};
    const auto nameAt = [&](int index, bool Skin::*unlocked) {
        // A negative index becomes a huge unsigned number, so the single upper bound below rejects
        // it too.
        const auto position = static_cast<std::size_t>(index);
        // The range test must come first, since it guards the access on its right.
        const bool usable = position < items.skins.size() && items.skins[position].*unlocked;
        // The first skin is taken without asking whether it is unlocked.
        return items.skins[usable ? position : 0].name;
    };
    // A skin is unlocked part by part. If skin 5 is chosen throughout but only its head is
    // unlocked, the head comes from skin 5 and the other two from skin 0.
    return {nameAt(items.index_head, &Skin::unlocked_head), nameAt(items.index_outfit, &Skin::unlocked_outfit),
            nameAt(items.index_tattoo, &Skin::unlocked_tattoo)};
}

// A part whose name has no row is skipped, and its slots are not written here. For a known name
// every slot of the part is written, "off" included, so nothing from an earlier look of that part
// stays behind.
void dress(SkeletonNode& skeleton, const ClimberLook& look) {
    // Writes one attachment to several slots, which keeps left and right limbs alike.
    const auto put = [&](std::string_view attachment, std::initializer_list<std::string_view> slots) {
        for (const std::string_view slot : slots)
            skeleton.setAttachment(slot, attachment);
    };

    // The outfit goes first, since every attachment is looked up in its skin.
    if (const Outfit* outfit = findRow(kOutfits, look.outfit)) {
        // Head and tattoo are set under this skin as well, so their attachments must be found
        // whichever outfit is worn.
        skeleton.setSkin(outfit->skeletonSkin);
        put(outfit->body, {"2_outfit"});
        put(outfit->upperArms, {"2_L_H_outfit", "2_R_H_outfit"});
        put(outfit->forearms, {"2_L_A_outfit", "2_R_A_outfit"});
        put(outfit->hips, {"but"});
        put(outfit->thighs, {"leg_top_L", "leg_top_R"});
        // Slot names are plain strings that the compiler cannot check, so they must keep their
        // exact spelling, here with the final 2.
        put(outfit->shins, {"leg_bot_L2", "leg_bot_R2"});
    }
    if (const Head* head = findRow(kHeads, look.head)) {
        // These three slots share one value; `1_ribbon_L` is the exception and is set from its own
        // column.
        put(head->bandana, {"1_bandana_net", "1_bandana", "1_ribbon_R"});
        put(head->leftRibbon, {"1_ribbon_L"});
        put(head->cap, {"cap"});
        // Cap and hair are chosen separately: "cowboy" has both, while "american" has a cap with
        // the hair "off".
        put(head->hair, {"hear_original"});
        put(head->face, {"head"});
    }
    if (const Tattoo* tattoo = findRow(kTattoos, look.tattoo))
        put(tattoo->motif, {"3_body_tattoo", "3_arm_L_tattoo", "3_arm_R_tattoo"});
}

// Depends on the tattoo alone. With "archer" it returns {255, 48, 15} and then {255, 219, 33}, in
// the order of the table.
std::vector<Color3> trailColorsOf(const ClimberLook& look) {
    const Tattoo* tattoo = findRow(kTattoos, look.tattoo);
    // An empty list covers both an unknown tattoo and one without a trail, so callers cannot tell
    // the two apart.
    if (!tattoo || !tattoo->trail)
        return {};
    return {tattoo->trail->begin(), tattoo->trail->end()};
}
