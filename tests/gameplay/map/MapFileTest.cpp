/*
 * Feeds hand-written JSON to the stored map files and checks what comes back, both from reading
 * the file directly and from opening the map layer on it. Raw text goes in through a helper that
 * skips the map writer, so a test can hold content which the writer would not produce. Mountain 0
 * differs from the others in having built-in tutorial walls to fall back on when its stored text
 * is unusable. Reading yields nothing for other files in that state.
 */
#include "MapTest.h"
#include "game_state/ConfigManager.h"
#include "game_state/ProductSettings.h"

using namespace testing;

namespace {

class MapFileTest : public MapTest {
protected:
    static void store(const MapFile& file, const std::string& text) { test::storeText(file.name(), file.key(), text); }

    const MapFile first = MapFile::ofMountain(0);
    const MapFile later = MapFile::ofMountain(12);
};

TEST_F(MapFileTest, AWallIsStoredInMetresAndKeepsItsStateOnAnotherScreen) {
    // Key order, spacing and number style (40.0 for a position but 40 for a distance) are part of
    // the test, because the last check compares the saved text with this one character for
    // character.
    const std::string text =
        R"({"rocks":[{"position_x":2.5,"position_y":40.0,"size":0.5,"rock_type":1,"rock_gem":0,"rock_final":1,)"
        R"("rock_checkpoint":0,"rock_broken":0,"rock_path":0,"rock_distance":40},)"
        R"({"position_x":1.0,"position_y":39.0,"size":0.5,"rock_type":0,"rock_gem":0,"rock_final":0,)"
        R"("rock_checkpoint":0,"rock_broken":1,"rock_path":-2,"rock_distance":39}],)"
        R"("props":[{"position_x":1.0,"position_y":31.5,"size":2.0,"texture":"objects/m0/1_2_0.png","col_i":1,)"
        R"("color_r":10,"color_g":20,"color_b":30}]})";
    store(later, text);

    // On a frame 1080 wide a metre is 216 units, so the stored 2.5 and 40 become 540 and 8640.
    // Saving has to divide by the same metre to arrive at the original text.
    director().setFrameSize({1080, 2400});
    openMountain(12);
    EXPECT_THAT(map->getCurrentRock()->getPosition(), test::isAt(2.5f * 216, 40 * 216));
    EXPECT_TRUE(map->getActiveRocks().back()->getRockBroken());

    // With the stored text gone, the comparison below can pass only through what save() writes.
    later.remove();
    map->save();
    EXPECT_EQ(test::storedText("tarno_map_12.crg", later.key()), text);
}

TEST_F(MapFileTest, EachMountainHasAKeyOfItsOwnAndTheSettingIsNotAFormat) {
    EXPECT_EQ(later.key(), "route_no.12_wall");
    // The key is worked out anew at each call, so an existing MapFile follows the changed setting.
    // Just the # gives way to the index. In a printf-style call, %s and %n would read and write
    // through arguments that were not passed.
    ProductSettings::current().mountainMapKey = "%s%n#";
    EXPECT_EQ(later.key(), "%s%n12");
}

TEST_F(MapFileTest, NumbersMayBeOfEitherKindAndMissingOnesAreZero) {
    // The whole number 12 is accepted for a position, and 12.9 is cut down to 12 for the integer
    // distance. Fields absent from the text come out as 0.
    store(later, R"({"rocks":[{"position_y":12,"rock_distance":12.9,"rock_final":1}],"props":[]})");
    EXPECT_THAT(later.read().value().rocks, ElementsAre(FieldsAre(0, 12 * metre(), 0, 0, 0, 1, 0, 0, 0, 12)));
}

TEST_F(MapFileTest, AnUnusableMapCountsAsMissing) {
    // Taken before anything is stored, so this is the size of the built-in wall that the unusable
    // texts must lead back to.
    const std::size_t tutorialRocks = first.read().value().rocks.size();
    // Several entries sit just past a limit. A rock type of 256 would become a valid 0 if narrowed
    // to a byte before the check, and 1e300 does not fit a float. A size of 3e38 does fit, but
    // overflows once metres are turned into screen units. The ladders cover a step from 2 to 5 m
    // and a broken middle rock.
    for (const char* text : {
             "",
             "[]",
             R"({"rocks":[{"rock_final":1}],"props":[)",
             R"({"rocks":[],"props":[]})",
             R"({"rocks":[{}],"props":[]})",
             R"({"rocks":{},"props":[]})",
             R"({"rocks":[{"rock_final":1},3],"props":[]})",
             R"({"rocks":[{},{"position_y":2},{"position_y":5,"rock_final":1}],"props":[]})",
             R"({"rocks":[{},{"position_y":2,"rock_broken":1},{"position_y":4,"rock_final":1}],"props":[]})",
             R"({"rocks":[{},{"position_y":2,"rock_final":1},{"position_x":9,"rock_checkpoint":1}],"props":[]})",
             R"({"rocks":[{"rock_final":1,"size":30}],"props":[]})",
             R"({"rocks":[{"rock_final":1,"size":"big"}],"props":[]})",
             R"({"rocks":[{"rock_final":1,"rock_type":2}],"props":[]})",
             R"({"rocks":[{"rock_final":1,"rock_type":-1}],"props":[]})",
             R"({"rocks":[{"rock_final":1,"rock_type":256}],"props":[]})",
             R"({"rocks":[{"rock_final":1,"position_y":1e300}],"props":[]})",
             R"({"rocks":[{"rock_final":1,"rock_distance":-2147483647}],"props":[]})",
             R"({"rocks":[{"rock_final":1}],"props":[{"size":3e38}]})",
         }) {
        SCOPED_TRACE(text);
        for (const MapFile& file : {first, later, MapFile::ofCave()})
            store(file, text);
        EXPECT_EQ(first.read().value().rocks.size(), tutorialRocks);
        EXPECT_FALSE(later.read());
        EXPECT_FALSE(MapFile::ofCave().read());
    }

    // The rock list is usable by itself and just the list of props is absent. That case gets no
    // tutorial wall in its place, unlike the texts in the loop.
    store(first, R"({"rocks":[{"rock_final":1}]})");
    EXPECT_FALSE(first.read()) << "a map that lacks a list is generated anew, even on the first mountain";
}

TEST_F(MapFileTest, OnlyPicturesAmongTheAssetsAreLoaded) {
    const std::string picture = "objects/m0/1_0_0.png";
    MapContent content = ladder(30);
    // The absolute path leads to the same existing picture as the plain name, yet only the plain
    // relative spelling may survive. The last name has a wrong ending.
    for (const std::string& name : {picture, engine::files::fullPath(picture), "../HD/" + picture, picture + "x"})
        content.props.push_back({.size = metre(), .texture = name});
    later.write(content);

    EXPECT_THAT(openMountain(12)->getWorld().content().props, ElementsAre(Field(&MapProp::texture, picture)));
}

TEST_F(MapFileTest, EachTutorialMapLoadsWholeWithoutALoadingScreen) {
    for (int index = 0; index < 4; ++index) {
        // The height index has to be stored, read in and followed by a fresh GameData before the
        // mountain opens. Indices 0 to 3 then give walls of 20, 40, 60 and 80 metres.
        test::storeText(ConfigManager::kCacheFile, ProductSettings::current().tuningCacheKey,
                        R"({"TUTORIAL_MOUNTAIN_HEIGHT":)" + std::to_string(index) + "}");
        ConfigManager::getInstance().getLocalData();
        GameData::load();

        // No time has been advanced since opening, so a value here means that loading finished
        // within prepare().
        ASSERT_TRUE(openMountain(0)->groundStart.has_value());
        // Passing false brings the whole wall into the active list, which the checks on the last
        // rock and the summit rely on.
        map->calculateOptimizations(false);
        EXPECT_EQ(map->getHeight(), 20 * (index + 1));
        EXPECT_TRUE(map->getActiveRocks().back()->getRockFinal());
        EXPECT_GE(map->getActiveRocks().back()->getRockDistance(), map->getHeight());
        EXPECT_THAT(first.read()->props, Each(Field(&MapProp::texture, Truly(engine::files::exists))));
        EXPECT_TRUE(map->findSummit());
    }
    // Opening and reading the tutorial walls must leave nothing stored under this name.
    EXPECT_EQ(test::storedText(first.name(), first.key()), "");
}

} // namespace
