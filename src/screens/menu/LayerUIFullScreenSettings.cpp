/*
 * Lays out rows of buttons for the social pages, the switches and the wide entries, all through
 * one addButton() that ties each button to a member function. The switches hold no state of their
 * own: they read and write flags in GameData::general, save at once and redraw their button. Music
 * and sound also pass the new value on to BRVSound. The wide rows depend on whether GDPR applies,
 * which decides if the consent button is there.
 */
#include "screens/menu/LayerUIFullScreenSettings.h"

#include "engine/core/Log.h"
#include "game_state/GameData.h"
#include "game_state/Navigator.h"
#include "game_state/ProductSettings.h"
#include "gameplay/objects/Motions.h"
#include "publisher_kit/Orvix.h"
#include "screens/framework/Feedback.h"
#include "screens/menu/SupportMail.h"
#include "toolkit/core/BRVExtPlatform.h"
#include "toolkit/media/BRVSound.h"

using namespace engine;

namespace {

using Settings = LayerUIFullScreenSettings;

// The rows' heights, as shares of the content's.
constexpr float kSocialRow = 0.81f;
// This row and the two below are 0.12 apart, and buttons are 0.1 high. With content 1000 high, the
// switches span 520 to 620 and the first wide row 400 to 500, which leaves a gap of 20.
constexpr float kSwitchRow = 0.57f;
constexpr float kFirstWideRow = 0.45f;
constexpr float kSecondWideRow = 0.33f;

// Joins the name used in the picture files to the saved flag it stands for. The flag is looked up
// at each call, so a constant can describe a setting that changes.
struct Switch {
    const char* name;
    bool GameData::GENERAL::*value;

    bool isOn() const { return GameData::general.*value; }
    // With the name "music" and the flag set, this gives ui/settings/button_music_on.png.
    std::string picture() const { return format("ui/settings/button_%s_%s.png", name, isOn() ? "on" : "off"); }

    // The flag changes first, so that the save and the picture both get the new value.
    void flip(Sprite* button) const {
        GameData::general.*value = !isOn();
        GameData::save();
        button->setTexture(picture());
    }
};

constexpr Switch kMusic{"music", &GameData::GENERAL::music};
constexpr Switch kSound{"sound", &GameData::GENERAL::sound};
constexpr Switch kVibration{"vibration", &GameData::GENERAL::vibro};

void openPage(const std::string& address) {
    playClick();
    brv::BRVExtPlatform::openURL(address);
}

// Hiding and turning off touch go together here, because another button may take the same place.
void putAway(brv::BRVNodeButton* button) {
    button->setVisible(false);
    button->setTouchEnabled(false);
}

} // namespace

void LayerUIFullScreenSettings::prepare() {
    LayerUIFullScreen::prepare();
    showTitle("SETTINGS");
    addSocialButtons();
    addSwitches();
    addWideButtons();
}

void LayerUIFullScreenSettings::buttonPressFacebook(brv::BRVNodeButton*) {
    openPage(ProductSettings::current().facebookURL);
}

void LayerUIFullScreenSettings::buttonPressTwitter(brv::BRVNodeButton*) {
    openPage(ProductSettings::current().twitterURL);
}

void LayerUIFullScreenSettings::buttonPressInstagram(brv::BRVNodeButton*) {
    openPage(ProductSettings::current().instagramURL);
}

void LayerUIFullScreenSettings::buttonPressMore(brv::BRVNodeButton*) {
    openPage(ProductSettings::current().websiteURL);
}

void LayerUIFullScreenSettings::buttonPressMusic(brv::BRVNodeButton* button) {
    // From here on isOn() tells the new state, and the lines below rely on that.
    kMusic.flip(button);
    playClick();
    auto& sound = brv::BRVSound::getInstance();
    // Music is enabled before a track is asked for. When switched off, whatever is playing is
    // stopped as well.
    sound.setMusicEnabled(kMusic.isOn());
    if (kMusic.isOn())
        sound.playMusic("msc_menu");
    else
        sound.killAllMusic();
}

void LayerUIFullScreenSettings::buttonPressSound(brv::BRVNodeButton* button) {
    kSound.flip(button);
    // The click is asked for before BRVSound hears of the change, so it runs under that class's
    // previous setting.
    playClick();
    brv::BRVSound::getInstance().setSFXEnabled(kSound.isOn());
}

void LayerUIFullScreenSettings::buttonPressVibration(brv::BRVNodeButton* button) {
    // Unlike in the two switches above, the click comes before the flip, while the flag still has
    // its old value. Nothing else has to be told of the change.
    playClick();
    kVibration.flip(button);
}

void LayerUIFullScreenSettings::buttonPressConsent(brv::BRVNodeButton*) {
    playClick();
    log("WITHDRAW CONSENT CLICKED");
    // The old consent is revoked before the view that asks for it again is opened.
    Orvix::revokeGdprConsent();
    Navigator::current().openConsentView();
}

void LayerUIFullScreenSettings::buttonPressBug(brv::BRVNodeButton*) {
    playClick();
    brv::BRVExtPlatform::sendEmail(savedFilesAsText(), "Tarno Zuvir");
}

// The last number but one is the delay before a button springs in. Delays grow down the screen: up
// to 0.02 in this row, 0.05 to 0.07 for the switches and 0.08 to 0.1 for the wide buttons.
void LayerUIFullScreenSettings::addSocialButtons() {
    addButton("ui/settings/button_social_facebook.png", Column::Left, kSocialRow, 0, &Settings::buttonPressFacebook);
    addButton("ui/settings/button_social_instagram.png", Column::Right, kSocialRow, 0.01f,
              &Settings::buttonPressInstagram);
    addButton("ui/settings/button_social_twitter.png", Column::Middle, kSocialRow, 0.02f,
              &Settings::buttonPressTwitter);
}

void LayerUIFullScreenSettings::addSwitches() {
    addButton(kMusic.picture(), Column::Left, kSwitchRow, 0.05f, &Settings::buttonPressMusic);
    addButton(kVibration.picture(), Column::Right, kSwitchRow, 0.07f, &Settings::buttonPressVibration);
    addButton(kSound.picture(), Column::Middle, kSwitchRow, 0.06f, &Settings::buttonPressSound);
}

void LayerUIFullScreenSettings::addWideButtons() {
    // Shares its row with the consent button or the website button, so it must neither show nor
    // catch their touches.
    putAway(addButton("ui/settings/button_bug.png", Column::Left, kFirstWideRow, 0.08f, &Settings::buttonPressBug));

    // Asked once, so that both rows agree. If consent applies, its button takes the first wide row
    // and the website button moves from 0.45 down to 0.33.
    const bool needsConsent = Orvix::isGdprApplicable();
    if (needsConsent)
        addButton("ui/settings/button_withdraw.png", Column::Left, kFirstWideRow, 0.09f, &Settings::buttonPressConsent);
    addButton("ui/settings/button_more.png", Column::Left, needsConsent ? kSecondWideRow : kFirstWideRow, 0.1f,
              &Settings::buttonPressMore);
}

brv::BRVNodeButton* LayerUIFullScreenSettings::addButton(const std::string& picture, Column column, float row,
                                                         float popDelay, Handler press) {
    const Size content = content_node->getContentSize();
    // The outer columns line up with the edges of the block.
    const float across = 0.5f * static_cast<float>(column);
    auto* button = brv::addButton(content_node, picture,
                                  {.at = content.at(std::lerp(0.2f, 0.8f, across), row),
                                   .anchor = {across, 0.5f},
                                   .height = 0.1f * content.height,
                                   .centre = true});
    // Passes the pressed button on to the handler, which the switches need in order to change its
    // picture.
    button->setOnButtonReleased([this, press](brv::BRVNodeButton* pressed) { (this->*press)(pressed); });
    springIn(button, popDelay);
    return button;
}
