/*
 * Both forms of `prepare` boil a prize down to a title and an icon, and `compose` lays these out
 * on the background. The background's texture comes first, since its size places the rest.
 */
#include "screens/game_over/ObjectUIFullScreenGameOverShareItem.h"

#include "engine/core/Log.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Pictures.h"
#include "screens/framework/Sharing.h"
#include "screens/framework/Skins.h"

using namespace engine;

namespace {
constexpr int kOverBeamsZ = 10;
} // namespace

void ObjectUIFullScreenGameOverShareItem::prepare(bool dungeon, int gems) {
    compose(dungeon, format("+%d GEMS!", gems), skins::kGemsIcon);
}

void ObjectUIFullScreenGameOverShareItem::prepare(bool dungeon, const std::string& part, const std::string& name) {
    compose(dungeon, skins::newPartTitle(part), skins::icon(part, name));
}

void ObjectUIFullScreenGameOverShareItem::compose(bool dungeon, const std::string& title, const std::string& icon) {
    // The cave's skin is used as it is and the mountain's is raised by one: skin 2 means `bg2.png`
    // in the cave and `bg3.png` on a mountain.
    const int background = dungeon ? GameData::dungeon.skin : GameData::getCurrentMountain().skin + 1;
    setTexture(format("gameover/share_item/bg%d.png", background));
    const Size size = getContentSize();

    addLabel(this, title,
             {.at = size.at(0.5f, 0.85f), .size = 0.15f * size.height, .z = kOverBeamsZ, .outlined = true});
    addLabel(this, kHashtag,
             {.at = size.at(0.5f, 0.1f), .size = 0.1f * size.height, .z = kOverBeamsZ, .outlined = true});

    Sprite* cell =
        brv::addSprite(this, skins::cellPicture(dungeon),
                       {.at = size.centre(), .height = 0.5f * size.height, .rotation = -9, .z = kOverBeamsZ});
    const Size inside = cell->getContentSize();
    // As a child of the cell, the icon shares its tilt and scale, so it is measured in the cell's
    // own size.
    brv::addSprite(cell, icon, {.at = inside.centre(), .height = inside.height});

    // Added last, yet drawn beneath the texts and the cell, which have a depth of their own.
    brv::addSprite(this, pictures::kNewItemBeams, {.at = size.centre(), .height = 1.2f * size.height});
}
