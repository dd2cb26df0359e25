/*
 * Runs an endless two-step action on a node and leaves the look of each step to a callback. The
 * picture and colour versions only supply that callback. One shared tag lets a blink be found,
 * replaced or stopped.
 */
#include "screens/framework/Blink.h"

#include "gameplay/objects/Style.h"
#include "toolkit/core/NodeActions.h"

using namespace engine;

namespace {
constexpr int kBlinkTag = 76;
}

void blink(Node* node, const Callback<bool>& show, BlinkTiming timing) {
    // The lambdas copy `show`, because the action outlives this call. With a beat of 0.4 and no
    // delay, `show` gets true at 0.4 seconds, false at 0.8 and true at 1.2; a delay of 1 moves
    // these to 1.4, 1.8 and 2.2.
    const Action cycle = sequence({brv::delayedCallback(timing.beat, [show] { show(true); }),
                                   brv::delayedCallback(timing.beat, [show] { show(false); })});
    stopBlinking(node);
    node->runAction(sequence({delay(timing.delay), forever(cycle)}).tagged(kBlinkTag));
}

void blinkPicture(Sprite* sprite, const std::string& rest, const std::string& lit, BlinkTiming timing) {
    const auto show = [=](bool isLit) { sprite->setTexture(isLit ? lit : rest); };
    blink(sprite, show, timing);
}

void blinkColor(Node* node, BlinkTiming timing) {
    const auto show = [node, rest = node->getColor()](bool isLit) {
        node->setColor(isLit ? colors::kBlinkYellow : rest);
    };
    blink(node, show, timing);
}

bool isBlinking(const Node* node) {
    return node->hasActionWithTag(kBlinkTag);
}

void stopBlinking(Node* node) {
    node->stopActionByTag(kBlinkTag);
}

void stopBlinking(Sprite* sprite, const std::string& rest) {
    stopBlinking(sprite);
    // The blink may have been stopped in its lit half, so the resting picture is put back by hand.
    sprite->setTexture(rest);
}
