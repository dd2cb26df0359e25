/*
 * Holds the pictures and tints of the props for every theme and draws a look from them. A draw
 * goes from the wall's skin to a layer, then to one of the layer's sets, and last to a picture of
 * the wanted size and a tint. The size class is read from the picture's name, so the names are
 * data as well as file names.
 */
#include "gameplay/map/generator/PropCatalogue.h"

#include "engine/core/Random.h"
#include "game_state/Themes.h"
#include "toolkit/core/Chance.h"

#include <array>
#include <map>

using namespace engine;

namespace {

// Pictures and tints are drawn independently, so any picture of a set can appear in any of its
// tints.
struct PropSet {
    /// Each is layer, size class and variant.
    std::vector<std::string_view> pictures;
    /// Without any, the pictures keep their own colours.
    std::vector<Color3> tints;
    // Decides the folder: the shared one when true, the theme's own otherwise.
    bool universal = false;
};

/// One set, or two that are equally likely.
using Layer = std::vector<PropSet>;
using Theme = std::array<Layer, 2>;

/// The stones that all themes share, each in its own tint.
PropSet universal(Color3 tint) {
    // These names begin with 1, so the set belongs in the second layer of a theme.
    return {{"1_0_0", "1_1_0", "1_1_1", "1_1_2", "1_1_3", "1_2_0"}, {tint}, true};
}

// The views in the list outlive the call because they point at string literals.
PropSet own(std::initializer_list<std::string_view> pictures, std::initializer_list<Color3> tints = {}) {
    return {pictures, tints};
}

// clang-format off
const std::map<int, Theme> kThemes{
    {0, {Layer{own({"0_1_0", "0_2_0"}, {{238, 236, 0}, {249, 135, 50}})},
         Layer{own({"1_0_0", "1_0_1", "1_0_2", "1_1_0", "1_1_1", "1_1_2", "1_2_0"})}}},
    {1, {Layer{own({"0_1_0", "0_2_0", "0_2_1"})},
         Layer{own({"1_0_0", "1_0_1", "1_0_2", "1_1_0", "1_2_0"}), universal({91, 149, 236})}}},
    {2, {Layer{own({"0_0_0", "0_1_0", "0_1_1", "0_2_0"})},
         Layer{own({"1_0_0", "1_0_1", "1_1_0", "1_1_1"}), universal({50, 50, 73})}}},
    {3, {Layer{own({"0_1_0", "0_1_1", "0_2_0"}, {{255, 197, 34}})},
         Layer{own({"1_0_0", "1_0_1", "1_0_2", "1_1_0", "1_2_0"}), universal({13, 109, 24})}}},
    {4, {Layer{own({"0_1_0", "0_2_3", "0_2_4"}, {{73, 157, 246}, {48, 160, 228}}),
               own({"0_2_0", "0_2_1", "0_2_2", "0_2_5"})},
         Layer{own({"1_0_0", "1_0_1", "1_0_2", "1_0_3", "1_1_0"}), universal({46, 151, 246})}}},
    {5, {Layer{own({"0_1_0", "0_2_0"}, {{234, 100, 62}, {227, 88, 73}})},
         Layer{own({"1_0_0", "1_0_1", "1_0_2", "1_1_0", "1_1_1"}), universal({158, 39, 39})}}},
    {6, {Layer{own({"0_1_0", "0_2_0", "0_2_1"}, {{153, 91, 192}, {154, 74, 224}})},
         Layer{own({"1_0_0", "1_1_0", "1_1_1", "1_1_2", "1_2_0"}), universal({108, 42, 143})}}},
    {7, {Layer{own({"0_0_0", "0_1_0"}, {{153, 152, 147}, {161, 155, 163}})},
         Layer{own({"1_0_0", "1_0_1", "1_0_2", "1_1_0", "1_1_1", "1_1_2", "1_2_0", "1_2_1"}),
               universal({109, 96, 96})}}},
    {8, {Layer{own({"0_0_0", "0_1_0"}, {{146, 108, 149}, {140, 118, 154}})},
         Layer{own({"1_0_0", "1_0_1", "1_1_0", "1_2_0", "1_2_1"}), universal({108, 58, 75})}}},
    {9, {Layer{own({"0_0_0", "0_1_0"}, {{226, 113, 19}, {229, 101, 37}})},
         Layer{own({"1_0_0", "1_0_1", "1_0_2", "1_1_0", "1_1_1", "1_2_0", "1_2_1", "1_2_2", "1_2_3"}),
               universal({158, 60, 23})}}},
    // The caves
    {100, {Layer{own({"0_0_0", "0_1_0", "0_2_0"})},
           Layer{own({"1_0_0", "1_0_1", "1_1_0", "1_1_1", "1_2_0"}), universal({45, 45, 84})}}},
    {101, {Layer{own({"0_1_0", "0_2_0"})},
           Layer{own({"1_0_0", "1_0_1", "1_1_0", "1_1_1", "1_2_0"})}}},
    {102, {Layer{own({"0_1_0", "0_2_0"})},
           Layer{own({"1_0_0", "1_0_1", "1_1_0", "1_1_1", "1_2_0"}), universal({79, 2, 55})}}},
};
// clang-format on

int sizeClassOf(std::string_view picture) {
    // The middle field of the name: "1_2_0" gives 2. This relies on the layer and the size class
    // being single digits.
    return picture[2] - '0';
}

} // namespace

// The layer must be 0 or 1, since `at` throws for other values.
std::optional<PropLook> drawPropLook(const Wall& wall, int layer, int sizeClass) {
    // Tested before the table is read, since `at` would throw for a skin without an entry. A skin
    // of the wrong kind, such as a mountain's on a cave wall, also yields nothing.
    if (!(wall.cave ? themes::isCave(wall.skin) : themes::isMountain(wall.skin)))
        return std::nullopt;
    const Layer& sets = kThemes.at(wall.skin).at(static_cast<std::size_t>(layer));
    // The set is settled before the size is looked at, and a layer with a single set needs no
    // draw.
    const PropSet& set = sets.size() == 1 || brv::chance(0.5) ? sets.front() : sets.back();

    std::vector<std::string_view> fitting = set.pictures;
    // Filters a copy, because the table is constant and shared by later draws.
    std::erase_if(fitting, [&](std::string_view picture) { return sizeClassOf(picture) != sizeClass; });
    // The other set is not tried. In theme 2, layer 1, size class 2 exists only among the
    // universal stones, so about half of such draws end here.
    if (fitting.empty())
        return std::nullopt;

    const std::string file = std::string(random::pick(fitting)) + ".png";
    // For skin 3, layer 0 and class 1, the file is "0_1_0.png" or "0_1_1.png" from the theme's
    // pictures, tinted {255, 197, 34}.
    return PropLook{set.universal ? "objects/universal/" + file : themePicture(wall.skin, wall.cave, file),
                    set.tints.empty() ? kWhite : random::pick(set.tints)};
}
