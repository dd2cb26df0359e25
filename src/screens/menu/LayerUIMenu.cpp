/*
 * Builds the main menu: a logo, six buttons that fly in from the sides, a tap prompt and a sign
 * with the metres left. Button presses play a click and are passed to `_delegate`, which has to be
 * set before a button can be pressed. The gift button is the one that changes by itself: update()
 * picks its look from the server time and the seconds left. The quest and cave buttons start to
 * blink, if there is reason to, when they are built, and stop once pressed.
 */
#include "screens/menu/LayerUIMenu.h"

#include "engine/actions/Actions.h"
#include "engine/services/Shell.h"
#include "game_state/GameData.h"
#include "gameplay/objects/MetersBanners.h"
#include "gameplay/objects/ObjectTap.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Backdrops.h"
#include "screens/framework/Blink.h"
#include "screens/framework/Caves.h"
#include "screens/framework/Countdown.h"
#include "screens/framework/Feedback.h"
#include "screens/framework/Pictures.h"
#include "screens/framework/TopEdge.h"
#include "toolkit/core/ZOrder.h"

using namespace engine;

namespace {

constexpr const char* kQuestsPicture = "ui/buttons/button_quests_0.png";
constexpr const char* kCavePicture = "ui/buttons/button_dungeon_0.png";
constexpr const char* kGiftOfflinePicture = "ui/buttons/button_gem_no_connection.png";
constexpr const char* kGiftReadyPicture = "ui/buttons/button_gem_on_0.png";
constexpr Color3 kGiftCountdownColor{69, 123, 135};
constexpr float kFlyInSeconds = 0.25f;
// Times the row: the third button on a side sets off after 0.16 seconds and arrives at 0.41.
constexpr float kRowDelaySeconds = 0.08f;

bool isQuestRewardWaiting() {
    // The last quest of a finished wave stays complete, so this covers the wave's bonus too.
    return GameData::getCurrentQuestComplete() && !GameData::getCurrentQuestWave().reward_collected;
}

bool isServerTimeKnown() {
    return brv::BRVTimeTracker::getInstance().getTimerSynced();
}

} // namespace

void LayerUIMenu::prepare(int metersLeft) {
    prepareSeeThrough(this);
    // Moves the logo, the buttons and the prompt down together, clear of the notch.
    content_node->setPositionY(content_node->getPosition().y - notchHeight());

    const Size content = content_node->getContentSize();
    brv::addSprite(content_node, "ui/menu/logo.png", {.at = content.at(0.5f, 0.75f), .width = 0.9f * content.width});
    addButtons();
    addTapPrompt();
    addMetersSign(metersLeft);
    // Comes after addButtons(), because update() works on `_gift`.
    scheduleUpdate();
}

// Chooses one of three looks, and may choose the same one many times in a row, so each of the
// functions called here has to bear being repeated. The server time comes first: until it is
// known, the time left is not even asked for.
void LayerUIMenu::update(float) {
    if (!isServerTimeKnown())
        showGiftOffline();
    else if (const std::int64_t secondsLeft = GameData::getTimeLeftForGift(); secondsLeft > 0)
        showGiftCountdown(secondsLeft);
    else
        showGiftReady();
}

void LayerUIMenu::buttonPressQuests() {
    playClick();
    _delegate->onMenuShowQuests();
    // Puts the still picture back, since the blinking may have stopped on the other one.
    stopBlinking(_quests, kQuestsPicture);
}

void LayerUIMenu::buttonPressProgress() {
    playClick();
    _delegate->onMenuShowProgress();
}

void LayerUIMenu::buttonPressShop() {
    playClick();
    _delegate->onMenuShowShop();
}

void LayerUIMenu::buttonPressCustom() {
    playClick();
    _delegate->onMenuShowCustomize();
}

void LayerUIMenu::buttonPressGift() {
    playClick();
    // Without the server time the press warns the player and tries to sync again. During the
    // countdown it does no more than click.
    if (!isServerTimeKnown()) {
        Shell::current().showMessageBox("Please check your internet connection", "Warning");
        brv::BRVTimeTracker::getInstance().sync();
    } else if (GameData::getTimeLeftForGift() == 0) {
        _delegate->onMenuShowGift(/*firstChest=*/true);
        stopBlinking(_gift);
    }
}

void LayerUIMenu::buttonPressDungeons() {
    playClick();
    _delegate->onMenuShowDungeons();
    stopBlinking(_dungeons, kCavePicture);
}

// Buttons whose picture changes later are kept in fields, the others are not. The gift starts with
// its offline picture, and update() corrects that.
void LayerUIMenu::addButtons() {
    _quests = addMenuButton(kQuestsPicture, Side::Left, 0, &LayerUIMenu::buttonPressQuests);
    addMenuButton("ui/buttons/button_progress.png", Side::Left, 1, &LayerUIMenu::buttonPressProgress);
    addMenuButton("ui/buttons/button_shop_1.png", Side::Left, 2, &LayerUIMenu::buttonPressShop);
    addMenuButton(pictures::kCustomizeButton, Side::Right, 0, &LayerUIMenu::buttonPressCustom);
    _gift = addMenuButton(kGiftOfflinePicture, Side::Right, 1, &LayerUIMenu::buttonPressGift);
    _dungeons = addMenuButton(kCavePicture, Side::Right, 2, &LayerUIMenu::buttonPressDungeons);

    if (isQuestRewardWaiting())
        blinkPicture(_quests, kQuestsPicture, "ui/buttons/button_quests_1.png");
    if (canEnterCave())
        blinkPicture(_dungeons, kCavePicture, "ui/buttons/button_dungeon_1.png");
}

brv::BRVNodeButton* LayerUIMenu::addMenuButton(const std::string& picture, Side side, int row,
                                               void (LayerUIMenu::*press)()) {
    const Size content = content_node->getContentSize();
    const bool left = side == Side::Left;
    const float width = 0.18f * content.width;
    // Rows go down by 0.12 of the height: 0.42, 0.3 and 0.18 for rows 0, 1 and 2.
    const Vec2 home = content.at(left ? 0.17f : 0.83f, 0.42f - 0.12f * static_cast<float>(row));
    // Starts a full button width beyond the edge. With content 1000 wide a button is 180 wide, and
    // one on the left flies in from -180 to 170.
    const Vec2 offScreen{left ? -width : getContentSize().width + width, home.y};

    auto* button =
        brv::addButton(content_node, picture, {.at = offScreen, .width = width}, [this, press] { (this->*press)(); });
    button->runAction(sequence(
        {delay(kRowDelaySeconds * static_cast<float>(row)), moveTo(kFlyInSeconds, home).eased(ease::backOut)}));
    return button;
}

void LayerUIMenu::addTapPrompt() {
    const Size content = content_node->getContentSize();
    auto* prompt = content_node->add<ObjectTap>();
    prompt->prepare("TAP TO PLAY", 0.04f * content.height);
    prompt->setPosition(content.at(0.5f, 0.18f));
}

void LayerUIMenu::addMetersSign(int metersLeft) {
    auto* sign = add<ObjectGameplayMetersLeftSmall>(brv::kTopmost - 10);
    sign->prepare(metersLeft);
    // The sign hangs on the layer and not on content_node, so the shift for the notch does not
    // reach it and is taken off again here. Its height can be measured once prepare() has run.
    const Vec2 top = getContentSize().at(0.5f, 1 - kCornerMargin);
    sign->setPosition(top.x, top.y - sign->getBoundingBox().size.height / 2 - notchHeight());
}

void LayerUIMenu::showGiftOffline() {
    removeGiftCountdown();
    stopBlinking(_gift, kGiftOfflinePicture);
}

void LayerUIMenu::showGiftReady() {
    removeGiftCountdown();
    // Without this check the blinking would start afresh with each update.
    if (!isBlinking(_gift)) {
        _gift->setTexture(kGiftReadyPicture);
        blinkPicture(_gift, kGiftReadyPicture, "ui/buttons/button_gem_on_1.png");
    }
}

void LayerUIMenu::showGiftCountdown(std::int64_t secondsLeft) {
    // The label also marks that the countdown is showing. The picture is changed once, when the
    // label is made, and after that just the text is renewed.
    if (!_gift_label) {
        const Size button = _gift->getContentSize();
        _gift_label = addLabel(
            _gift, "", {.at = button.at(0.5f, 0.25f), .size = 0.18f * button.height, .color = kGiftCountdownColor});
        stopBlinking(_gift, "ui/buttons/button_gem_off.png");
    }
    _gift_label->setString(hoursCountdown(secondsLeft));
}

void LayerUIMenu::removeGiftCountdown() {
    if (_gift_label)
        _gift_label->removeFromParent();
    // Cleared so that the next countdown makes a new label, and so that further calls find nothing
    // to remove.
    _gift_label = nullptr;
}
