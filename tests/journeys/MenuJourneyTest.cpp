/*
 * Walks through the menu and the screens that open from it, by button and by back key. A test
 * finds pictures and texts in the running scene, taps them, and compares the scene, the save, the
 * sound heard or the picture written with what the tap should have done. Screens lie over the menu
 * as modal layers, so counting those layers shows whether one was closed or a second one stacked
 * up.
 */
#include "app/GDPRView.h"
#include "app/SceneMain.h"
#include "engine/core/Files.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/ModalLayer.h"
#include "screens/menu/LayerUIMenu.h"
#include "screens/menu/LayerUIPopupQuit.h"
#include "support/GameTest.h"
#include "support/Speakers.h"
#include "toolkit/media/BRVSound.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using MenuJourneyTest = GameTest;

TEST_F(MenuJourneyTest, EveryScreenOpensAndClosesByItsButtonAndByTheBackKey) {
    const struct {
        const char* button;
        const char* heading;
        const char* wayOut;
    } screens[] = {
        {"button_quests", "QUEST 1 / 5", "button_close"},
        {"button_progress", "PROGRESS", "button_back"},
        {"button_shop", "SHOP", "button_back"},
        {"button_customize", "CUSTOMIZE", "button_back"},
        {"button_dungeon", "CAVE IS OPEN", "button_close"},
        {"button_settings", "SETTINGS", "button_back"},
    };
    launchToMenu();

    // The table is gone through twice, first closing by the screen's own button and then by the
    // back key. A screen has to be shut before the next one opens, or the count of one modal layer
    // would fail.
    for (const bool byKey : {false, true}) {
        for (const auto& [button, heading, wayOut] : screens) {
            SCOPED_TRACE(button);
            tapPicture(button);
            EXPECT_THAT(textsOf(), testing::Contains(heading));
            EXPECT_EQ(findAll<ModalLayer>().size(), 1u);

            byKey ? pressBack() : tapPicture(wayOut);
            EXPECT_FALSE(find<ModalLayer>());
        }
    }
    EXPECT_TRUE(find<LayerUIMenu>()) << "no tap may have reached the climb";
}

TEST_F(MenuJourneyTest, TheShopPaysIntoTheCounterEvenWhenOpenedFromIt) {
    launchToMenu([] { GameData::general.gems = 5; });
    tapPicture("ui_gem");
    tapPicture("shop_button_tile", 2);
    EXPECT_EQ(savedGems(), 35);
    EXPECT_TRUE(findText("35"));

    tapPicture("ui_gem");
    EXPECT_EQ(findAll<ModalLayer>().size(), 1u) << "the counter opens no second shop";
}

TEST_F(MenuJourneyTest, SharingTheProgressWritesAPictureOfTheRecords) {
    launchToMenu();
    tapPicture("button_progress");
    tapPicture("button_share");

    const std::string path = files::writablePath() + "share.png";
    EXPECT_THAT(messageBoxes,
                ElementsAre(testing::AllOf(HasSubstr("Can you beat my stats? #VANTORRA"), HasSubstr(path))));
    const std::optional<Image> picture = Image::decode(files::read(path).value_or(""));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 720);
    EXPECT_EQ(picture->height, 768);

    // Counts exact matches of a colour, so blended edges of letters do not add to it.
    const auto pixelsIn = [&](Color3 color) { return std::ranges::count(picture->pixels, withAlpha(color)); };
    EXPECT_GT(pixelsIn(colors::kDarkGreen), 1000) << "the best score and the mountains";
    EXPECT_GT(pixelsIn(colors::kBlue), 1000) << "the metres";
    EXPECT_GT(pixelsIn({107, 107, 107}), 1000) << "the hashtag";
    EXPECT_FALSE(findText("#VANTORRA"));
}

TEST_F(MenuJourneyTest, TheSwitchesAreSavedAndHeard) {
    Speakers speakers;
    launchToMenu();
    tapPicture("button_settings");
    auto& sound = brv::BRVSound::getInstance();
    // Stops the effects and listens for 0.2 seconds before the tap, so that remains of an earlier
    // click do not get into the 0.1 seconds measured. The wait of 0 keeps the click itself from
    // passing unheard.
    const auto loudnessAfter = [&](std::string_view button) {
        sound.stopAllSFX();
        speakers.listen(0.2f);
        tapPicture(button, 0);
        const float click = speakers.listen(0.1f).loudness();
        advance(0.5f);
        return click;
    };

    EXPECT_GT(loudnessAfter("sound_on"), 0) << "one last click";
    tapPicture("vibration_on");
    tapPicture("music_off");
    // Effects are off by now, so what is heard here is the music. The picture's name gives the
    // state before the tap: music_off switches it on, as the saved 1 shows.
    EXPECT_GT(speakers.listen(1).loudness(), 0);
    EXPECT_EQ(saved("general", "sound"), 0);
    EXPECT_EQ(saved("general", "vibro"), 0);
    EXPECT_EQ(saved("general", "music"), 1);

    pressBack();
    tapPicture("button_settings");
    // The music has to go off first, or it would break the silence expected after the tap on
    // sound_off.
    tapPicture("music_on");
    EXPECT_TRUE(findPicture("vibration_off"));
    EXPECT_EQ(loudnessAfter("sound_off"), 0);
    EXPECT_TRUE(sound.getSFXEnabled());
}

TEST_F(MenuJourneyTest, ConsentIsAskedAtTheStartAndAgainWhenWithdrawn) {
    // The back key comes first to show that it cannot dismiss the question: the accept button must
    // still be there to tap.
    const auto giveConsent = [this] {
        awaitNode<GDPRView>();
        pressBack();
        tapPicture("GDPRView/accept.png");
        tapPicture("GDPRView/ok.png");
        EXPECT_EQ(ads.consent, "explicit_yes");
        EXPECT_FALSE(find<GDPRView>());
    };
    ads.consentLawApplies = true;
    start([] {
        GameData::general.tutorial = false;
        GameData::getCurrentMountain().ground_showed = true;
    });
    advance(5);
    EXPECT_FALSE(find<SceneMain>());
    giveConsent();

    awaitNode<LayerUIMenu>();
    advance(2);
    tapPicture("button_settings");
    tapPicture("button_withdraw");
    EXPECT_EQ(ads.consent, "explicit_no");
    giveConsent();
    EXPECT_TRUE(findText("SETTINGS"));
}

TEST_F(MenuJourneyTest, TheBackKeyAsksBeforeQuitting) {
    launchToMenu();
    pressBack();
    EXPECT_TRUE(find<LayerUIPopupQuit>());
    pressBack();
    EXPECT_FALSE(find<LayerUIPopupQuit>());

    pressBack();
    advance(0.5f);
    EXPECT_FALSE(director().isEnding());
    // This picture is the one that ends the program, despite the no in its name.
    tapPicture("quit/button_no_1");
    EXPECT_TRUE(director().isEnding());
}

} // namespace
