/*
 * Finds the tints of the theme in play in one fixed table. The getters share currentPalette, which
 * takes the theme number from the cave or the current mountain. Asking for a mountain's tint can
 * change the game's state, because getCurrentMountain may extend the chain and draw a name.
 */
#include "game_state/GameConfig.h"

#include "game_state/GameData.h"

#include <algorithm>

using engine::Color3;

namespace {

struct Palette {
    int skin = 0;
    Color3 rockShadow;
    Color3 background;
    Color3 shadow;
};

// Rows are found by theme number, not by position, so their order is free. With a repeated number
// the first row would win.
constexpr Palette kPalettes[]{
    {0, {165, 89, 47}, {201, 125, 73}, {129, 3, 121}},
    {1, {91, 149, 236}, {115, 185, 234}, {66, 39, 232}},
    {2, {50, 50, 73}, {69, 69, 89}, {65, 0, 47}},
    {3, {13, 109, 24}, {15, 132, 34}, {129, 3, 172}},
    {4, {48, 160, 228}, {62, 185, 247}, {0, 39, 255}},
    {5, {172, 45, 45}, {226, 73, 61}, {148, 0, 124}},
    {6, {132, 21, 151}, {138, 78, 173}, {36, 37, 91}},
    {7, {127, 88, 89}, {150, 142, 141}, {49, 45, 124}},
    {8, {111, 69, 88}, {124, 108, 140}, {0, 45, 42}},
    {9, {164, 64, 35}, {214, 104, 43}, {151, 19, 159}},
    // The caves
    {100, {45, 45, 84}, {65, 65, 109}, {35, 59, 83}},
    {101, {29, 91, 70}, {41, 124, 85}, {35, 61, 59}},
    {102, {79, 2, 55}, {96, 38, 84}, {82, 38, 78}},
};

Palette currentPalette(bool inCave) {
    // Before a cave has been opened its theme is 0, which finds the first mountain's row.
    const int skin = inCave ? GameData::dungeon.skin : GameData::getCurrentMountain().skin;
    const Palette* found = std::ranges::find(kPalettes, skin, &Palette::skin);
    return found == std::end(kPalettes) ? Palette{} : *found;
}

} // namespace

Color3 GameConfig::getColorForRockShadow(bool inCave) {
    return currentPalette(inCave).rockShadow;
}

Color3 GameConfig::getColorForMountainBackground(bool inCave) {
    return currentPalette(inCave).background;
}

Color3 GameConfig::getColorForMountainShadow(bool inCave) {
    return currentPalette(inCave).shadow;
}
