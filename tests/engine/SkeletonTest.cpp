/*
 * Loads small skeletons written as text, plays their animations and checks bone poses, boxes,
 * events and colours. The constructor puts the page picture and a figure in place; tests then set
 * animations on numbered tracks and move time with update(), or with step() and advance() for the
 * whole scene. Events land in a list through the listener. The last tests feed broken, damaged and
 * shipped files through the same loading path.
 */
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>

using namespace engine;
using testing::ElementsAre;

namespace {

// The region spans the whole 4 by 4 page that the fixture's constructor writes.
constexpr const char* kAtlas = R"({"pages": [{"file": "page.png", "regions": {"white": [0, 0, 4, 4]}}]})";

/// An arm 100 long, with a glove of 20 by 10 on its end.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}, {"name": "hand", "parent": "arm", "x": 100}],
  "slots": [{"name": "glove", "bone": "hand", "attachment": "plain", "blue": 0}],
  "skins": {
    "default": {"glove": {"plain": {"region": "white", "width": 20, "height": 10}, "off": {}}},
    "giant": {"glove": {"plain": {"region": "white", "width": 60, "height": 10}}}},
  "animations": {
    "raise": {"duration": 1, "bones": {"arm": {"rotation": [[0, 0], [1, 90]]}},
              "events": [[0, "start"], [0.5, "half"], [1, "end"]]},
    "eased": {"duration": 2, "bones": {"arm": {"rotation": [[0, 0, [0.333, 0, 0.667, 0.333]], [1, 100, "step"], [2, 0]]}}},
    "spun": {"duration": 0, "bones": {"arm": {"rotation": [[0, 740]]}}, "events": [[0, "once"]]},
    "reach": {"duration": 1, "bones": {"hand": {"x": [[0, 200], [1, 300]]}},
              "slots": {"glove": {"attachment": [[0.9, "off"]]}}}}})";

class SkeletonTest : public test::EngineTest {
protected:
    SkeletonTest() {
        // The page must exist before the load, which fails without it. The extra parentheses keep
        // the macro from splitting its argument at the commas inside the braces.
        EXPECT_TRUE((Image{4, 4, std::vector<Color4>(16)}.savePng(files::writablePath() + "page.png")));
        figure = scene()->add<SkeletonNode>(0, load(kSkeleton, kAtlas));
        figure->setEventListener([this](const std::string& name) { events.push_back(name); });
    }

    // Overwrites the same two files on each call. Each stream is a temporary that closes at the
    // end of its statement, so the text is on disk before it is read. Yields null when either file
    // is unusable.
    static std::shared_ptr<const SkeletonData> load(std::string_view skeleton, std::string_view atlas) {
        const std::string base = files::writablePath() + "figure";
        std::ofstream(base + ".data") << skeleton;
        std::ofstream(base + ".atlas") << atlas;
        return SkeletonData::load(base + ".data", base + ".atlas");
    }

    float arm() const { return figure->getBoneRotation("arm"); }

    SkeletonNode* figure;
    std::vector<std::string> events;
};

TEST_F(SkeletonTest, KeysPoseTheBonesAndTheBoxFollows) {
    figure->setPosition(1000, 0);
    figure->setScale(2);
    // The glove is centred on the hand at x 100 and spans 90 to 110 by -5 to 5. Doubled and moved
    // by 1000, that starts at (1180, -10).
    EXPECT_EQ(figure->getBoundingBox(), (Rect{{1180, -10}, {40, 20}}));

    figure->setAnimation(0, "raise", false);
    advance(2);
    // Two seconds outlast the animation, which holds its last key. Positive bone angles turn
    // counter-clockwise, and bone positions leave out the figure's own scale and place.
    EXPECT_THAT(figure->getBonePosition("hand"), test::isAt(0, 100));
    EXPECT_THAT(figure->getBoundingBox().origin, test::isAt(990, 180));

    figure->setAnimation(0, "eased", false);
    figure->update(0.5f);
    // The control points make the curve very nearly t squared, so half way gives 0.25 * 100.
    EXPECT_NEAR(arm(), 25, 0.1f);
    figure->update(1.4f);
    // At 1.9 seconds the stepped key still holds 100, without sliding towards the 0 at 2.
    EXPECT_EQ(arm(), 100);
}

TEST_F(SkeletonTest, EventsFireOnceForEachPass) {
    figure->setAnimation(0, "raise", true);
    figure->update(0);
    // A second update without any time must not fire "start" again.
    figure->update(0);
    // Finishes the first pass, runs a whole second one and ends 0.25 into the third, where the arm
    // stands at 90 * 0.25 = 22.5.
    figure->update(2.25f);
    EXPECT_THAT(events, ElementsAre("start", "half", "end", "start", "half", "end", "start"));
    EXPECT_FLOAT_EQ(arm(), 22.5f);

    events.clear();
    // A looped animation of no length has no passes to count, so it must neither hang nor repeat
    // its event.
    figure->setAnimation(0, "spun", true);
    advance(1);
    EXPECT_THAT(events, ElementsAre("once"));
}

TEST_F(SkeletonTest, AQueuedAnimationTakesOverWithTheTimeLeft) {
    // Although set to loop, it gives way after one pass because another is queued. That takes 1 of
    // the 1.5 seconds, and "raise" gets the other 0.5, hence 45 degrees.
    figure->addAnimation(0, "reach", true);
    figure->addAnimation(0, "raise", false);
    figure->update(1.5f);

    EXPECT_EQ(figure->getAnimationName(), "raise");
    EXPECT_FLOAT_EQ(arm(), 45);
    EXPECT_NEAR(figure->getBonePosition("hand").length(), 100, 0.01f) << "back in the set-up pose";
    // Unlike the bone, the attachment keeps what the key at 0.9 set.
    EXPECT_EQ(figure->getAttachmentName("glove"), "off");
}

TEST_F(SkeletonTest, ACrossFadeTakesTheShorterWayAndSurvivesInterruption) {
    figure->setMix("spun", "reach", 0.4f);
    figure->setAnimation(0, "spun", false);
    figure->update(0);
    figure->setAnimation(0, "reach", false);
    figure->update(0.2f);
    // 740 degrees equal 20 after two full turns, so half way to 0 is 10 and not 370.
    EXPECT_FLOAT_EQ(arm(), 10);
    // Half way between the set-up 100 and the 220 that "reach" has at 0.2 seconds.
    EXPECT_NEAR(figure->getBonePosition("hand").length(), 160, 0.01f);

    figure->setAnimation(0, "reach", false);
    figure->update(0);
    // No mix is set from "reach" to itself, so the unfinished fade leaves nothing behind.
    EXPECT_EQ(arm(), 0);
}

TEST_F(SkeletonTest, ABoneSetFromCodeShowsAtOnceAndLastsUnlessKeyed) {
    figure->setPosition(300, 300);
    figure->setOpacity(128);
    figure->setAnimation(0, "reach", false);
    figure->setBoneRotation("arm", 90);
    // No update has run since the calls, yet the hand is already 200 above the figure. The slot
    // has no blue, and half opacity over black brings the other channels to 128.
    EXPECT_EQ(colorAt(screenshot(), {300, 500}), (Color4{128, 128, 0, 255}));

    advance(0.5f);
    // "reach" does not key the arm, so the angle set from code stays until "raise" on track 1
    // does.
    EXPECT_EQ(arm(), 90);
    figure->setAnimation(1, "raise", false);
    figure->update(0);
    EXPECT_EQ(arm(), 0);
}

TEST_F(SkeletonTest, SkinsFallBackToTheDefaultAndUnknownNamesAreIgnored) {
    figure->setSkin("giant");
    figure->setSkin("unknown");
    figure->setAttachment("glove", "unknown");
    figure->setAttachment("glove", "");
    figure->setAttachment("unknown", "off");
    figure->setAnimation(0, "unknown", true);
    figure->setMix("raise", "unknown", 1);
    step();
    // The width of 60 shows that the giant skin and its attachment outlasted all the unknown
    // names.
    EXPECT_EQ(figure->getBoundingBox().size.width, 60);

    // Only the default skin has this attachment, so finding it takes the fallback. It names no
    // region and so leaves an empty box.
    figure->setAttachment("glove", "off");
    EXPECT_EQ(figure->getBoundingBox().size, Size{});
}

TEST_F(SkeletonTest, TheListenerMayReplaceEverything) {
    // Drops the data and the node while events are still being handed out. All three must arrive
    // nonetheless, and the figure must live until the step ends.
    figure->setEventListener([this](const std::string& name) {
        figure->setData(nullptr);
        figure->removeFromParent();
        events.push_back(name);
    });
    figure->setAnimation(0, "raise", false);
    step(1);
    EXPECT_THAT(events, ElementsAre("start", "half", "end"));
}

TEST_F(SkeletonTest, ABrokenFileGivesOneLineAndNoData) {
    std::string bottomless = "TZSK";
    // The length is passed because the text contains zero bytes, at which append would otherwise
    // stop.
    for (int i = 0; i < 100'000; ++i)
        bottomless.append("a\1\0\0\0", 5);
    const std::pair<std::string, std::string> cases[] = {
        {"", kAtlas},
        {"TZSKo\xff\xff\xff\xff", kAtlas},
        {bottomless, kAtlas},
        {R"({"bones": [{"name": "loop", "parent": "loop"}]})", kAtlas},
        {R"({"bones": [{"name": "far", "x": 1e300}]})", kAtlas},
        {kSkeleton, R"({"pages": []})"},
        {kSkeleton, R"({"pages": [{"file": "gone.png"}]})"},
    };
    for (const auto& [skeleton, atlas] : cases) {
        // Cleared for each case, so that one line is counted per failed load.
        logLines.clear();
        EXPECT_EQ(load(skeleton, atlas), nullptr);
        EXPECT_EQ(logLines.size(), 1);
    }
    EXPECT_EQ(SkeletonData::load("", ""), nullptr);
}

/// Set TARNO_MUTATIONS for a longer run.
TEST_F(SkeletonTest, DamagedFilesNeitherCrashNorHang) {
    const char* asked = std::getenv("TARNO_MUTATIONS");
    const std::vector<std::pair<std::string, std::string>> sound = {
        {kSkeleton, kAtlas}, {files::read("mountain_chest.skel").value(), files::read("mountain_chest.atlas").value()}};
    // The damaged copies are loaded from the writable folder, so their page has to be there as
    // well.
    std::filesystem::copy(files::fullPath("mountain_chest_0.png"), files::writablePath());

    int loaded = 0;
    for (int left = asked ? std::atoi(asked) : 400; left > 0; --left) {
        auto [skeleton, atlas] = random::pick(sound);
        // Mostly the skeleton is hit, sometimes the atlas. Overwriting one byte keeps the length.
        std::string& victim = random::integer(0, 5) > 0 ? skeleton : atlas;
        // Digits and signs keep many files well-formed, so that the damage reaches the animations too.
        const char damage = left % 2 ? random::pick(std::string_view("0919-e.")) : static_cast<char>(random::next());
        victim[random::next() % victim.size()] = damage;

        // The load may give null, yet getData() is used below without a check: a figure without
        // data has to offer an empty one. That is also why success is counted by the bones.
        figure->setData(load(skeleton, atlas));
        for (const auto& [name, animation] : figure->getData()->animations) {
            figure->setAnimation(0, name, true);
            step(0.7f);
            figure->getBoundingBox();
            record();
        }
        loaded += !figure->getData()->bones.empty();
    }
    // Guards against a run in which no file got as far as the animations.
    EXPECT_GT(loaded, 0);
}

TEST_F(SkeletonTest, EveryShippedSkeletonLoadsAndPlays) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(files::fullPath("files/animations"))) {
        if (!entry.is_regular_file())
            continue;
        SCOPED_TRACE(entry.path());
        // The atlas is looked up by its bare name, made from the skeleton's.
        figure->setData(SkeletonData::load(entry.path(), entry.path().stem().string() + ".atlas"));
        for (const auto& [name, animation] : figure->getData()->animations) {
            figure->setAnimation(0, name, true);
            step(animation.duration * 0.6f);
            EXPECT_TRUE(std::isfinite(figure->getBoundingBox().size.width));
        }
        ++count;
    }
    EXPECT_GT(count, 0);
    // A skeleton that fails to load has no animations and would slip through the loop; the line it
    // logs is caught here.
    EXPECT_THAT(logLines, testing::IsEmpty());
}

} // namespace
