/*
 * Builds a cave's prize from three nodes that share one parent. None is a child of another, so
 * whoever moves the box has to move the tab and the beams too.
 */
#include "screens/framework/SpecialBox.h"

#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"

using namespace engine;

namespace {
constexpr int kBeamsZ = 10;
constexpr int kBoxZ = 20;
} // namespace

SpecialBox addSpecialBox(Node* parent, Vec2 at, float width, float tabLift) {
    auto* box = addLoopingSkeleton(parent, "dungeon_box", "02_idle", at, width, kBoxZ);
    const Size size = box->getBoundingBox().size;
    // A `tabLift` of 0.1 puts the tab 0.6 of the box's height above `at`.
    auto* tab = addSpecialBoxTab(parent, at + size.at(0, 0.5f + tabLift), 0.75f * width, kBoxZ);
    Sprite* beams = brv::addSprite(parent, "ui/dungeons/cave_beams.png",
                                   {.at = at + size.at(0, 0.25f), .width = width, .opacity = 204, .z = kBeamsZ});
    spin(beams, 8);
    return {box, tab, beams};
}
