#include "screens/framework/Rewards.h"

#include "engine/scene/Weak.h"
#include "game_state/ADManager.h"

using namespace engine;

Vec2 worldPositionOf(const Node* node) {
    const Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

bool isVideoAvailable(const std::string& placement) {
    return ADManager::getInstance().isVideoAvailable(placement);
}

void showRewardedVideo(Node* screen, const std::string& placement, Callback<> onRewarded, Callback<> onNotRewarded) {
    ADManager::getInstance().showVideoAD(placement, whileAlive(screen, [=](int result) {
                                             (result == ADManager::kRewarded ? onRewarded : onNotRewarded)();
                                         }));
}
