/*
 * Books gems and stands between the screens and the video ads. Any result other than `kRewarded`
 * counts as not rewarded.
 */
#include "screens/framework/Rewards.h"

#include "engine/scene/Weak.h"
#include "game_state/ADManager.h"
#include "game_state/GameData.h"

#include <algorithm>
#include <limits>

using namespace engine;

void bookGems(int delta) {
    using Limits = std::numeric_limits<int>;
    int& gems = GameData::general.gems;
    // The sum is made in 64 bits so that it cannot overflow before it is clamped: 2147483600 plus
    // 100 stops at 2147483647.
    gems = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{gems} + delta, Limits::min(), Limits::max()));
    GameData::save();
}

Vec2 worldPositionOf(const Node* node) {
    // A node's position is given in its parent's space, so the parent converts it.
    const Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

bool isVideoAvailable(const std::string& placement) {
    return ADManager::getInstance().isVideoAvailable(placement);
}

void showRewardedVideo(Node* screen, const std::string& placement, const Callback<>& onRewarded,
                       const Callback<>& onNotRewarded) {
    ADManager::getInstance().showVideoAD(placement, whileAlive(screen, [=](int result) {
                                             (result == ADManager::kRewarded ? onRewarded : onNotRewarded)();
                                         }));
}
