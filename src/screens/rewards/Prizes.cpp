/*
 * Builds the pieces that prize screens have in common and adds them to a node of the caller. The
 * plaque and the gem row take their measures from the content's size, so that must be set before
 * the calls. The main nodes are handed back for further use, while the plaque's label and the
 * sparkles stay with their parents.
 */
#include "screens/rewards/Prizes.h"

#include "engine/core/Log.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Pictures.h"
#include "screens/framework/Sparkles.h"
#include "toolkit/core/Layout.h"
#include "toolkit/media/BRVSpineCache.h"

using namespace engine;

namespace {

constexpr int kGemsWonZ = 100;
constexpr float kFloatSeconds = 1.8f;

Action floatAbout(float rise) {
    return forever(sequence({moveBy(kFloatSeconds, {0, rise}).eased(ease::sineOut),
                             moveBy(kFloatSeconds, {0, -rise}).eased(ease::sineOut)}));
}

} // namespace

SkeletonNode* addPrizeSkeleton(Node* parent, const std::string& name, bool binary, float height, int z) {
    SkeletonNode* skeleton = brv::BRVSpineCache::getInstance().getSkeletonAnimation(name, binary);
    parent->addChild(skeleton, z);
    // A step of no time applies the pose, so it has to come before the height is fitted.
    skeleton->update(0);
    fitHeight(skeleton, height);
    return skeleton;
}

Sprite* addPrizeTitle(Node* content, const std::string& text, const TitleLook& look) {
    const Size area = content->getContentSize();
    Sprite* title = brv::addSprite(content, look.picture,
                                   {.at = area.at(0.5f, 0.8f), .height = 0.1f * area.height, .color = look.tint});
    const Size size = title->getContentSize();
    addLabel(title, text, {.at = size.at(0.5f, 0.45f), .size = look.textSize * size.height, .color = look.textColor});
    popIn(title);
    return title;
}

std::vector<Node*> addGemsWon(Node* content, int gems, const GemsWonLook& look) {
    const float height = content->getContentSize().height;
    Label* amount = addLabel(content, format("+%d", gems),
                             {.anchor = kCapitalsAnchor, .size = look.fontSize, .color = look.color, .z = kGemsWonZ});
    std::vector<Node*> row{amount, brv::addSprite(content, pictures::kGem, {.height = look.gemHeight})};
    brv::centerObjectsOnPositionX(look.at, 0.01f * height, row);
    for (Node* node : row) {
        fadeUp(node, look.fadeSeconds);
        node->runAction(floatAbout(0.01f * height));
    }

    // Read only after the row is laid out, since the sparkles spread around it. An amount at (200,
    // 500) gives an area from (180, 450) to (320, 550), which reaches further to the right, where
    // the gem stands.
    const auto [x, y] = amount->getPosition();
    sparkle(content,
            {.from = {0.9f * x, 0.9f * y}, .to = {1.6f * x, 1.1f * y}, .size = 0.05f * height, .z = kGemsWonZ});
    return row;
}
