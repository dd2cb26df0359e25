/*
 * Opens the menu with different saves and shoots it along with the screens and popups reached from
 * it. A save is prepared in the function given to launchToMenu(), while taps and the back button
 * do the walking. Each screen opened has to be closed again before the next menu button is tapped,
 * so the calls to pressBack() must match the screens that are open.
 */
#include "Tour.h"
#include "game_state/GameUtil.h"
#include "screens/menu/LayerUIPopupProcessing.h"
#include "toolkit/core/BRVTimeTracker.h"
#include "toolkit/core/ZOrder.h"
#include "toolkit/widgets/BRVContainerScrollCollection.h"

namespace gallery {

namespace {

/// Long enough for a screen to come in.
constexpr float kSettleSeconds = 1.5f;

void shootBehind(Stage& stage, std::string_view button, const std::string& name) {
    stage.tapPicture(button, kSettleSeconds);
    stage.shoot(name);
}

void scrollListsToTheEnd(Stage& stage) {
    // Reaches every such list on the stage, not just the one in front. The step afterwards lets
    // the new position take effect before a picture is taken.
    for (auto* list : test::findAll<brv::BRVContainerScrollCollection>())
        list->scrollToY(1, /*immediately=*/true);
    stage.step();
}

/// A player with mountains behind them, and a reward behind every button.
void makeVeteran() {
    GameData::general.gems = 1280;
    GameData::general.score_high = 348;
    GameData::general.free_gift_stamp = 1;
    GameData::dungeon.state = GameData::DUNGEON::OPEN;
    GameData::getCurrentQuest().progress = GameData::getCurrentQuest().target;
    // Indices 0, 4, 8 and 12 unlock from the cave, so 4 of the 16 skins are cave skins and 12 are
    // ordinary.
    for (int i = 0; i < 16; ++i)
        GameData::unlockSkin(/*fromCave=*/i % 4 == 0);
    // Wears the last head and outfit of each list. back() needs a list with something in it, so
    // this stays below the unlocking.
    GameData::items.index_head = GameData::getSkinsUnlockedHeads(false).back().index;
    GameData::items.index_outfit = GameData::getSkinsUnlockedOutfits(false).back().index;
    // Calls getCurrentMountain() at each index on the way to 10 for its effect alone, as the
    // result is dropped.
    while (GameData::mountains.mountain_index < 10) {
        GameData::getCurrentMountain();
        ++GameData::mountains.mountain_index;
    }
}

const Tour kNewcomer("menu_newcomer", [](Stage& stage) {
    stage.ads.videoAvailable = false;
    stage.launchToMenu([] {
        GameData::general.free_gifts_taken = 1;
        // A gift stamped with the present time gives the countdown in the first picture.
        GameData::general.free_gift_stamp = GameUtil::getUnsynchedTime();
    });
    stage.shoot("1_chest_countdown");
    // Only the first entry spells out std::pair; the others take their type from it.
    for (const auto& [button, name] : {std::pair{"button_customize", "2_customize"},
                                       {"button_progress", "3_progress"},
                                       {"button_shop", "4_shop_without_video"},
                                       {"button_settings", "5_settings"}}) {
        shootBehind(stage, button, name);
        stage.pressBack();
    }

    // The step lets the menu notice that its time is no longer synced before the picture is taken.
    brv::BRVTimeTracker::getInstance().setTimerSynced(false);
    stage.step();
    stage.shoot("6_offline");
    // No screen is open over the menu here, so back leads to the quit picture instead of closing
    // something.
    stage.pressBack();
    stage.shootAfter(kSettleSeconds, "7_quit");
});

const Tour kVeteran("menu_veteran", [](Stage& stage) {
    stage.launchToMenu(makeVeteran);
    stage.awaitPicture("button_quests_1");
    stage.shoot("1_rewards_waiting");

    shootBehind(stage, "button_customize", "2_customize");
    // Opens on top of the customize screen, so the single back below returns to that screen and
    // its lists.
    shootBehind(stage, "button_question", "3_how_to_unlock");
    stage.pressBack();
    scrollListsToTheEnd(stage);
    stage.shoot("4_locked_cave_skins");
    shootBehind(stage, "cell_locked_dungeon", "5_how_to_unlock_cave_skins");
    // Two screens are open by now: the first back closes the explanation, the second the customize
    // screen.
    stage.pressBack();
    stage.pressBack();

    shootBehind(stage, "button_progress", "6_progress");
    scrollListsToTheEnd(stage);
    stage.shoot("7_first_mountains");
    stage.pressBack();
    shootBehind(stage, "button_shop", "8_shop");
});

const Tour kConsent("menu_consent", [](Stage& stage) {
    stage.ads.consentLawApplies = true;
    stage.ads.consent = "explicit_yes";
    stage.launchToMenu([] {
        GameData::general.music = true;
        // Music is on while sound and vibration are off, so the settings picture has both kinds of
        // switch.
        GameData::general.sound = GameData::general.vibro = false;
    });
    shootBehind(stage, "button_settings", "1_settings");
    shootBehind(stage, "button_withdraw", "2_asked");
    shootBehind(stage, "GDPRView/accept", "3_accepted");
});

const Tour kRate("menu_rate", [](Stage& stage) {
    stage.launchToMenu();
    // Called directly, as this tour doesn't reach the question through a button.
    GameUtil::showRate();
    stage.shootAfter(kSettleSeconds, "1_asked");
    // Indices start at 0, so 3 is the fourth star.
    stage.tap(test::findPictures("star_empty").at(3));
    stage.shootAfter(kSettleSeconds, "2_four_stars");
    stage.tapPicture("button_rate");
    stage.shoot("3_thanks");
});

const Tour kProcessing("menu_processing", [](Stage& stage) {
    stage.launchToMenu();
    // The waiting popup comes first, then the one without a connection; each is destroyed before
    // the next is added.
    for (const bool noConnection : {false, true}) {
        auto* popup = Stage::scene()->add<LayerUIPopupProcessing>(brv::kTopmost);
        popup->prepare(noConnection);
        stage.shootAfter(kSettleSeconds, noConnection ? "2_no_connection" : "1_waiting");
        popup->destroy();
    }
});

} // namespace
} // namespace gallery
