/*
 * Keeps a home and a hideout for each node and moves them all between the two, with a sound on the
 * way in only.
 */
#include "screens/game_over/SlidingPart.h"

#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"

using namespace engine;

namespace {
constexpr int kSlideTag = 42;
constexpr float kSlideSeconds = 0.4f;
} // namespace

void SlidingPart::add(Node* node, Vec2 away, float lag) {
    const Vec2 home = node->getPosition();
    _pieces.push_back({node, home, home + away, lag});
    node->setPosition(home + away);
}

bool SlidingPart::setShown(bool shown) {
    if (_shown == shown)
        return false;
    _shown = shown;
    if (shown)
        playSound("sfx_gameover_appear_item");

    for (const Piece& piece : _pieces) {
        // The nodes are held weakly, so one that is gone by now is passed over.
        if (!piece.node)
            continue;
        // The target is a fixed place, so a slide can be turned back halfway from wherever the
        // node is. The lag counts only on the way in.
        const Action slide = moveTo(kSlideSeconds, shown ? piece.home : piece.hideout).eased(elasticArrival());
        piece.node->stopActionByTag(kSlideTag);
        piece.node->runAction(sequence({delay(shown ? piece.lag : 0), slide}).tagged(kSlideTag));
    }
    return shown;
}
