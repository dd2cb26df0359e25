/*
 * Runs the layer that lies over the climb: the settings button, the metres left to the summit and
 * the score. `prepare` builds these, and the update methods then change their text, colour and
 * opacity. `showHighScore` adds a crown with either beams or the old best beside the score. The
 * three groups remember where their pieces stand so that they can slide out and back, which is why
 * anything that moves a piece for good must move its home too.
 */
#include "screens/framework/LayerUITop.h"

#include "engine/core/Log.h"
#include "game_state/GameData.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Backdrops.h"
#include "screens/framework/Feedback.h"
#include "screens/framework/TopEdge.h"

using namespace engine;

namespace {
constexpr int kPieceZ = 10;
constexpr int kBeamsZ = -10;
/// From this near the summit is in view, and the metres fade out.
constexpr int kSummitInViewMeters = 4;
constexpr float kMetersFadeSeconds = 0.4f;
constexpr float kHonoursFadeSeconds = 0.18f;
constexpr Color3 kNewBestColor{255, 240, 100};
constexpr Color3 kOldBestColor{255, 221, 96};
} // namespace

void LayerUITop::prepare() {
    prepareSeeThrough(this);
    // Lowers the whole layer by the notch, so the pieces below are placed as if there were none;
    // `topLeftCorner` gets no notch height here for that reason.
    setPositionY(getPosition().y - notchHeight());
    addSettingsButton();
    addIndicator();
    addScore();
}

void LayerUITop::updateMeters(int meters) {
    if (!_meters)
        return;
    // Below zero the label stays at "0 M".
    _meters->setString(format("%d M", std::max(meters, 0)));
    // At 5 metres the arrow and label fade towards full opacity, at 4 towards nothing. The choice
    // is made anew on each call, so they return if the distance grows again.
    const Action fade = softFade(kMetersFadeSeconds, meters > kSummitInViewMeters ? 255 : 0);
    _indicator->runAction(fade);
    _meters->runAction(fade);
}

void LayerUITop::updateScore(int score) {
    if (!_score)
        return;
    _score->setString(std::to_string(score));
    // Equalling the best is not enough: with a best of 30, the score turns gold at 31. Each later
    // update above the best starts another tint to the same colour.
    if (score > GameData::general.score_high)
        gildScore();
}

void LayerUITop::setVisibleScore(bool visible, bool instant) {
    _score_group.setVisible(visible, instant);
    // The honours belong to no group, so they switch at once while the score slides. Those that
    // have not been added are skipped.
    for (Node* honour : {_crown, _beams, _best}) {
        if (honour)
            honour->setVisible(visible);
    }
}

void LayerUITop::setButtonsEnabled(bool enabled) {
    _settings->setTouchEnabled(enabled);
}

void LayerUITop::showHighScore(bool newBest) {
    // Without an earlier best there is nothing to crown or compare with.
    if (GameData::general.score_high <= 0)
        return;
    if (!newBest)
        return addBestUnderScore();

    // Moves the score from 0.93 to 0.85 of the height; on a layer 2000 high, from 1860 to 1700.
    const Vec2 roomForCrown = getContentSize().at(0, -0.08f);
    _score_home += roomForCrown;
    // Without this the next slide would take the score back to its old place, away from the crown.
    _score_group.moveHomes(roomForCrown);
    // The crown and beams are placed from the score's box, so they must wait until the move has
    // ended.
    _score->runAction(sequence({moveTo(0.25f, _score_home).eased(ease::sineOut), call([this] { crownScore(); })}));
}

void LayerUITop::buttonPressSettings() {
    playClick();
    // The delegate has to be set before the button can be pressed, as it is used without a check.
    _delegate->onUIShowSettings();
}

void LayerUITop::addSettingsButton() {
    brv::SpriteLayout corner = topLeftCorner();
    corner.z = kPieceZ;
    _settings = brv::addButton(this, "ui/buttons/button_settings.png", corner, [this] { buttonPressSettings(); });
    _settings->setTouchScale(kCornerTouchScale);
    // Added last, because the group takes the button's position at this moment as its home.
    _settings_group.add(_settings);
}

void LayerUITop::addIndicator() {
    const float height = getContentSize().height;
    // Half a corner icon below the margin, so the arrow and metres are centred on the line where a
    // full corner icon would be. With a margin of 0.02 and an icon height of 0.05, say, this is
    // 0.955 of the height.
    const float y = (1 - kCornerMargin - kCornerIconHeight / 2) * height;
    _indicator = brv::addSprite(this, "ui/ui_arrow.png",
                                {.at = {kCornerMargin * height, y},
                                 .anchor = {0, 0.5f},
                                 .height = kCornerIconHeight / 2 * height,
                                 .z = kPieceZ});
    _meters = addLabel(this, "0 M",
                       {.at = {_indicator->getBoundingBox().maxX() + kCornerTextGap * height, y},
                        .anchor = {0, kCapitalsAnchor.y},
                        .size = kCornerTextSize * height,
                        .z = kPieceZ,
                        .outlined = true});
    _indicator_group.add(_indicator);
    _indicator_group.add(_meters);
}

void LayerUITop::addScore() {
    const Size size = getContentSize();
    // Kept so that `showHighScore` can work out its target from the resting place and not from
    // wherever a slide has brought the label.
    _score_home = size.at(0.5f, 0.93f);
    _score = addLabel(
        this, "0",
        {.at = _score_home, .anchor = kCapitalsAnchor, .size = 0.1f * size.height, .z = kPieceZ, .outlined = true});
    _score_group.add(_score);
}

void LayerUITop::crownScore() {
    const Rect score = _score->getBoundingBox();
    gildScore();
    // The negative anchor lifts the crown clear of the score: a crown 100 high has its lower edge
    // 50 above the score's box.
    addCrown({score.midX(), score.maxY()}, {0.5f, -0.5f});
    // The negative z puts the beams behind the score and the layer's other pieces.
    _beams = brv::addSprite(this, "gameover/highscore_beams.png",
                            {.at = score.centre() + score.size.at(0, 0.2f),
                             .width = 0.88f * content_node->getContentSize().width,
                             .z = kBeamsZ});
    fadeUp(_beams, 4);
    spin(_beams, 10);
}

void LayerUITop::addBestUnderScore() {
    const Rect score = _score->getBoundingBox();
    const float gap = 0.12f * score.size.height;
    // Adding the gap tucks the crown up into the score's box. For a box 200 high the gap is 24, so
    // the crown's top lies 24 above the box's lower edge, and the old best starts 24 below the
    // crown.
    addCrown({score.midX(), score.minY() + gap}, {0.5f, 1});
    // Relies on `addCrown` having just set `_crown`, whose box gives the label its height on the
    // screen.
    _best = addLabel(this, std::to_string(GameData::general.score_high),
                     {.at = {score.midX(), _crown->getBoundingBox().minY() - gap},
                      .anchor = {0.5f, 1},
                      .size = 0.2f * content_node->getContentSize().width,
                      .color = kOldBestColor,
                      .outlined = true});
    fadeUp(_best, kHonoursFadeSeconds);
}

// The anchor decides on which side of `position` the crown lies: above the score for a new best,
// below it for an old one.
void LayerUITop::addCrown(Vec2 position, Vec2 anchor) {
    _crown = brv::addSprite(this, "gameover/highscore_crown.png",
                            {.at = position, .anchor = anchor, .width = 0.15f * content_node->getContentSize().width});
    fadeUp(_crown, kHonoursFadeSeconds);
}

void LayerUITop::gildScore() {
    _score->runAction(tintTo(kHonoursFadeSeconds, kNewBestColor).eased(ease::sineOut));
}
