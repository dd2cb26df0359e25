/*
 * Lays the game's art out on labelled contact sheets, so that pictures, skins and animations can
 * be looked over side by side. A tour opens a ContactSheets on its stage, asks it for a cell per
 * item, puts a node into the cell and has frame() fit it there, then calls finish() after the last
 * cell. Skeletons are posed by starting an animation and updating it once to the wanted moment. A
 * node needs its parent before it is framed, because the parent's size decides the scale.
 */
#include "ContactSheets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "gameplay/objects/ClimberWardrobe.h"
#include "toolkit/media/BRVSpineCache.h"
#include "toolkit/widgets/Builders.h"

#include <filesystem>
#include <set>

using namespace engine;

namespace gallery {

namespace {

// Also the first dimension of the animation sheets, so that a strip fills exactly one row.
constexpr int kFramesInStrip = 6;
/// What lasts longer only idles from then on.
constexpr float kLongestStripSeconds = 2.5f;

// Paths come back relative to the folder, and sorted by the set, since a directory is read in no
// particular order. Subfolders are listed as well; callers drop them by checking the extension.
std::set<std::filesystem::path> assetsUnder(const std::string& folder) {
    const std::string root = files::assetRoot() + folder;
    std::set<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        names.insert(entry.path().lexically_relative(root));
    return names;
}

/// Centres `view`, a part of the node's own space, in its parent, and shrinks it to fit.
void frame(Node* node, const Rect& view) {
    const Size cell = node->getParent()->getContentSize();
    // The 1 keeps small art at its own size. A view of 360 by 360 in a cell of 180 by 200 gets
    // min(0.5, 0.56, 1) = 0.5.
    const float scale = std::min({cell.width / view.size.width, cell.height / view.size.height, 1.f});
    node->setScale(scale);
    // With the anchor at the origin, the position says where the node's own (0, 0) lands, which is
    // what the next line works out from the middle of the view.
    node->setAnchorPoint({0, 0});
    node->setPosition(cell.centre() - Vec2{view.midX(), view.midY()} * scale);
}

/// The set-up pose, in the first look if it is the climber.
SkeletonNode* loadSkeleton(const std::filesystem::path& file) {
    auto* skeleton = brv::BRVSpineCache::getInstance().getSkeletonAnimation(file.stem(), file.extension() == ".skel");
    dress(*skeleton, selectedLook(GameData::items));
    return skeleton;
}

// Adds the climber to the cell before framing him, and poses him 0.6 seconds into the animation.
// The view is a fixed square and not his bounding box, so that all climbers in cells of one size
// come out at the same scale.
SkeletonNode* addClimber(Node* cell, const ClimberLook& look, const char* animation) {
    SkeletonNode* climber = loadSkeleton("animation_player.json");
    cell->addChild(climber);
    dress(*climber, look);
    climber->setAnimation(0, animation, false);
    climber->update(0.6f);
    frame(climber, {{-180, -180}, {360, 360}});
    return climber;
}

const Tour kPictures(
    "art_pictures",
    [](Stage& stage) {
        ContactSheets sheets(stage, "all", 4, 7);
        for (const std::filesystem::path& file : assetsUnder("HD")) {
            if (file.extension() != ".png")
                continue;
            Node* picture = sheets.addCell(file)->add<Sprite>(0, file.string());
            frame(picture, {{}, picture->getContentSize()});
        }
        sheets.finish();
    },
    Tour::Sizes::First);

const Tour kSkins(
    "art_skins",
    [](Stage& stage) {
        // The list of skins below is read from GameData, and this tour does not start the game
        // first.
        GameData::load();
        ContactSheets sheets(stage, "all", 4, 6);
        for (const auto& skin : GameData::items.skins)
            addClimber(sheets.addCell(skin.name), {skin.name, skin.name, skin.name}, "right_swing");
        sheets.finish();
    },
    Tour::Sizes::First);

/// A whole turn round each hand, where both arms must be easy to read at every angle.
const Tour kSwing(
    "art_swing",
    [](Stage& stage) {
        const std::pair<std::string, const char*> swings[] = {
            {"standart", "right_swing"}, {"cowboy", "left_swing"}, {"ninja", "right_swing"}, {"afro", "left_swing"}};
        for (const auto& [skin, animation] : swings) {
            ContactSheets sheets(stage, skin, 4, 6);
            // Steps of 15 degrees from 0 to 345 make 24 cells, just what a sheet of 4 by 6 holds.
            for (int degrees = 0; degrees < 360; degrees += 15) {
                SkeletonNode* climber =
                    addClimber(sheets.addCell(std::to_string(degrees)), {skin, skin, skin}, animation);
                // The climber's view is centred on his origin, so he turns about the middle of the
                // cell and stays centred after framing. The bones are set last, after addClimber()
                // has updated the animation.
                climber->setRotation(static_cast<float>(degrees));
                for (const char* bone : {"rotate", "bandana_rotate"})
                    climber->setBoneRotation(bone, static_cast<float>(degrees));
            }
            sheets.finish();
        }
    },
    Tour::Sizes::First);

void addStrip(ContactSheets& sheets, const std::filesystem::path& file, const Animation& animation) {
    const float length = std::min(animation.duration, kLongestStripSeconds);
    for (int index = 0; index < kFramesInStrip; ++index) {
        // Dividing by one less than the number of frames puts the last one at the very end: a
        // strip of 2.5 seconds shows 0, 0.5, 1, 1.5, 2 and 2.5. An animation of no length shows
        // one pose six times.
        const float seconds = length * static_cast<float>(index) / (kFramesInStrip - 1);
        // A new skeleton for each frame, because all six poses stand on the sheet together.
        SkeletonNode* skeleton = loadSkeleton(file);
        skeleton->setAnimation(0, animation.name, false);
        skeleton->update(seconds);
        // Measured in the pose just set, and before frame() moves and scales the skeleton, while
        // the box is still in its own space as frame() expects.
        const Rect view = skeleton->getBoundingBox();
        sheets.addCell(format("%s %.2f", animation.name.c_str(), seconds))->addChild(skeleton);
        frame(skeleton, view);
    }
}

const Tour kAnimations(
    "art_animations",
    [](Stage& stage) {
        for (const std::filesystem::path& file : assetsUnder("files/animations")) {
            if (file.extension() != ".json" && file.extension() != ".skel")
                continue;
            brv::BRVSpineCache& cache = brv::BRVSpineCache::getInstance();
            // The lookups by stem below do not say which format the file has, so it is loaded here
            // first, with the flag for .skel.
            cache.preloadSpine(file.stem(), file.extension() == ".skel");
            ContactSheets sheets(stage, file.stem(), kFramesInStrip, 8);
            for (const auto& [name, animation] : cache.getSkeletonData(file.stem())->animations)
                addStrip(sheets, file, animation);
            sheets.finish();
        }
    },
    Tour::Sizes::First);

} // namespace
} // namespace gallery
