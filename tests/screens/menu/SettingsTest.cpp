/*
 * Checks the settings screen through what reaches the activity, web pages and mail, and through
 * where its buttons stand. State that shapes the screen, such as the consent law or the map files
 * on disk, is put in place before the screen opens.
 */
#include "engine/core/Files.h"
#include "game_state/ProductSettings.h"
#include "gameplay/map/MapFile.h"
#include "screens/menu/LayerUIFullScreenSettings.h"
#include "support/ScreenTest.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace {

using SettingsTest = ScreenTest;

TEST_F(SettingsTest, LinksOpenTheProductsPages) {
    open<LayerUIFullScreenSettings>();
    for (const char* button : {"facebook", "twitter", "instagram", "button_more"})
        tapPicture(button);

    const ProductSettings& product = ProductSettings::current();
    EXPECT_THAT(activity.pages,
                ElementsAre(product.facebookURL, product.twitterURL, product.instagramURL, product.websiteURL));
    EXPECT_TRUE(activity.mail.empty()) << "the hidden bug button lies under the last of them";
}

TEST_F(SettingsTest, TheConsentButtonMakesRoomForItselfWhereTheLawApplies) {
    open<LayerUIFullScreenSettings>();
    EXPECT_FALSE(findPicture("button_withdraw"));
    const float firstRow = centreOf(findPicture("button_more")).y;

    kit.consentLawApplies = true;
    open<LayerUIFullScreenSettings>();
    // The consent button takes the place that the other button had, which moves down; y grows
    // upwards, so lower means a smaller value.
    EXPECT_FLOAT_EQ(centreOf(findPicture("button_withdraw")).y, firstRow);
    EXPECT_LT(centreOf(findPicture("button_more")).y, firstRow);
}

TEST_F(SettingsTest, TheBugReportCarriesTheReadableFilesUnscrambled) {
    GameData::mountains.mountain_index = 2;
    GameData::save();
    // Mountain 3 lies beyond the current index 2, and mountain 1 gets a file that is no valid map.
    // Both must be left out of the report, while the other maps and the save go in.
    for (const MapFile& map :
         {MapFile::ofMountain(0), MapFile::ofMountain(2), MapFile::ofMountain(3), MapFile::ofCave()})
        map.write({});
    ASSERT_TRUE(files::write(files::writablePath() + MapFile::ofMountain(1).name(), "damaged"));

    open<LayerUIFullScreenSettings>()->buttonPressBug(nullptr);
    // The order counts: mountains by index, then the cave, then the game's save.
    EXPECT_THAT(activity.mail,
                ElementsAre(Pair("dm_save_0", HasSubstr("rocks")), Pair("dm_save_2", HasSubstr("rocks")),
                            Pair("dd_save", HasSubstr("rocks")), Pair("du_save", HasSubstr("\"mountain_index\": 2"))));
}

} // namespace
