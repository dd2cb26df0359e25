/*
 * Answers whether the cave can be entered now, and builds the pieces that its screens share. The
 * builders add their nodes straight to the parent they are given or find, and measure them in
 * shares of a width or of the box's height, so the layout scales with the panel.
 */
#include "screens/framework/Caves.h"

#include "game_state/GameData.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"

using namespace engine;

namespace {
constexpr int kBeamsZ = 10;
constexpr int kBoxZ = 20;
} // namespace

bool canEnterCave() {
    switch (GameData::dungeon.state) {
    case GameData::DUNGEON::OPEN: return true;
    // The saved state may lag behind the clock: a closed cave counts as soon as the wait for its
    // key reaches 0, and a started one stops counting once its time has run out.
    case GameData::DUNGEON::CLOSED: return GameData::getTimeLeftForDungeonKey() == 0;
    case GameData::DUNGEON::STARTED: return GameData::getTimeLeftForDungeon() > 0;
    }
    return false;
}

SpecialBox addSpecialBox(Node* parent, Vec2 at, float width, float tabLift) {
    auto* box = addLoopingSkeleton(parent, "dungeon_box", "02_idle", at, width, kBoxZ);
    const Size size = box->getBoundingBox().size;
    // Offsets are taken from the drawn height of the box. With a box 200 high and a `tabLift` of
    // 0.1, the tab goes 0.6 * 200 = 120 above `at`, and the beams 50 above it.
    auto* tab = addSpecialBoxTab(parent, at + size.at(0, 0.5f + tabLift), 0.75f * width, kBoxZ);
    Sprite* beams = brv::addSprite(parent, "ui/dungeons/cave_beams.png",
                                   {.at = at + size.at(0, 0.25f), .width = width, .opacity = 204, .z = kBeamsZ});
    spin(beams, 8);
    return {box, tab, beams};
}

Label* addTextBelow(Node* above, float gap, const std::string& text, float size, Color3 color) {
    Node* panel = above->getParent();
    const float width = panel->getContentSize().width;
    // `above` must already be in its panel, since the panel is found through it. On a panel 600
    // wide, a gap of 0.05 puts the top of the text 30 below `above`, and a size of 0.08 gives a
    // font of 48.
    const Vec2 top{0.5f * width, above->getBoundingBox().minY() - gap * width};
    return addLabel(panel, text, {.at = top, .anchor = {0.5f, 1}, .size = size * width, .color = color});
}

void addDivider(Node* panel, float y, float length) {
    const float width = panel->getContentSize().width;
    // `y` is a position in the panel's own units, unlike `length`, which is a share of its width.
    brv::addSprite(
        panel, "",
        {.at = {0.5f * width, y}, .width = length * width, .height = 0.01f * width, .color = colors::kDarkGreen});
}
