// The queue of parts and the row of buttons. The panels are in LayerUIFullScreenGameOverPanels.cpp.

#include "screens/game_over/LayerUIFullScreenGameOver.h"

#include "game_state/GameData.h"
#include "game_state/GameUtil.h"
#include "screens/framework/Blink.h"
#include "screens/framework/Feedback.h"
#include "screens/framework/Pictures.h"
#include "screens/framework/Sharing.h"
#include "screens/game_over/ObjectUIFullScreenGameOverShareGameplay.h"
#include "screens/game_over/ShareIntro.h"
#include "toolkit/core/BRVExtPlatform.h"
#include "toolkit/core/Chance.h"
#include "toolkit/core/ZOrder.h"

using namespace engine;

namespace {

// Drawn once, when the row is built: three times in four the right-hand button is for sharing,
// otherwise for rating.
constexpr double kShareBeforeRateChance = 0.75;

// Only a completed share sets the count back to zero, so share_count holds the game overs since
// the last one.
void recordShare(int event) {
    if (event != brv::BRVExtPlatform::kShareCompleted)
        return;
    GameData::general.share_count = 0;
    GameData::save();
}

} // namespace

// The parts are chosen before the counters go up, so the facts are gathered without this game over
// in game_count and share_count.
void LayerUIFullScreenGameOver::prepare(int score, int questProgressStart) {
    GameOverScreen::prepare();
    _quest_progress_start = questProgressStart;

    _parts = chooseGameOverParts(GameOverFacts::gather(score), [](double odds) { return brv::chance(odds); });
    // The buttons lead the queue, so index 1 is the first panel. With BUTTONS, QUESTS, ADS the
    // quests take the upper slot; with BUTTONS, POSTAGE, QUESTS they take the lower. This must be
    // read before animate() pops the front.
    _quests_on_top = _parts.size() > 1 && _parts[1] == PARTS::QUESTS;
    ++GameData::general.game_count;
    ++GameData::general.share_count;
    animate();
}

// Each part leaves the queue before it is shown, because its entrance leads back here for the next
// one. Parts that slide in again later also end up here, and then the empty queue stops them.
void LayerUIFullScreenGameOver::animate() {
    if (_parts.empty())
        return;
    const PARTS part = _parts.front();
    _parts.pop_front();

    switch (part) {
    case PARTS::NONE: return animate();
    case PARTS::POSTAGE: return showPostage(true);
    case PARTS::DUNGEON: return showDungeon(true);
    case PARTS::GIFT: return showGift(true, /*forget=*/false);
    case PARTS::QUESTS: return showQuests(true);
    case PARTS::ADS: return showAds(true, /*forget=*/false);
    case PARTS::FOLLOW: return showFollow(true, /*forget=*/false);
    case PARTS::SHARE: return showShare(true);
    case PARTS::BUTTONS: return showButtons(true);
    }
}

// The middle button doubles as the sign that the row has been built.
void LayerUIFullScreenGameOver::showButtons(bool show) {
    if (!_row.middle)
        addButtons();
    slide(_buttons, show);
}

void LayerUIFullScreenGameOver::addButtons() {
    const RowButton restart{pictures::kRestartButton, [this] { buttonPressRestart(); }};
    const RowButton leaderboards{"ui/buttons/button_leaderboards.png", [this] { buttonPressLeaderboards(); }};
    const RowButton share{pictures::kShareButton, [this] { buttonPressShare(); }};
    const RowButton rate{"ui/buttons/button_rate.png", [this] { buttonPressRate(); }};
    _row = addButtonRow(content_node, restart, leaderboards, brv::chance(kShareBeforeRateChance) ? share : rate);

    // The buttons enter from half the content's height below; the middle one has no delay, and its
    // neighbours follow by kSideDelay.
    const Vec2 below = content_node->getContentSize().at(0, -0.5f);
    for (brv::BRVNodeButton* button : _row.all())
        _buttons.add(button, below, button == _row.middle ? 0 : ButtonRow::kSideDelay);
}

// Needs the row, which exists because the buttons come first in the queue. The flag is saved
// before the animation, so it holds even if the program ends halfway through.
void LayerUIFullScreenGameOver::showShare(bool) {
    GameData::general.share_intro = true;
    GameData::save();
    // The right button may have been built for rating, so its action is replaced before the intro
    // turns it into the share button.
    _row.right->setOnButtonReleased([this](auto*) { buttonPressShare(); });
    playShareIntro(this, _row, [this] { animate(); });
}

void LayerUIFullScreenGameOver::buttonPressRestart() {
    playClick();
    // A follow is saved at once and never offered again, so its reward must not go with the screen.
    payForFollow();
    _on_restart();
}

void LayerUIFullScreenGameOver::buttonPressLeaderboards() {
    playClick();
    GameUtil::showLeaderboards();
}

void LayerUIFullScreenGameOver::buttonPressRate() {
    playClick();
    GameUtil::showRate();
}

void LayerUIFullScreenGameOver::buttonPressShare() {
    playClick();
    auto* picture = add<ObjectUIFullScreenGameOverShareGameplay>(brv::kTopmost);
    picture->prepare();
    // recordShare is a free function and captures nothing, so a late share event does not depend
    // on this screen still existing.
    sharePicture(picture, "Can you beat my score?", [] { brv::BRVExtPlatform::setOnShareEventCallback(recordShare); });
    stopBlinking(_row.right, pictures::kShareButton);
}
