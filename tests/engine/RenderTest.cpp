/*
 * Renders small scenes and checks the pixels, draw batches and texture memory that come out.
 * Helpers paint pictures from a function and wrap them in sprites; a test hangs these in scene(),
 * then asks record() for the batches or screenshot() for the image. Rows of an Image count from
 * the top while scene coordinates count y from the bottom, so at() takes a pixel and colorAt() a
 * scene point. Tests on texture memory draw first and then read the total from the Gpu singleton.
 */
#include "engine/core/Files.h"
#include "engine/render/Gpu.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Black under zero alpha, so filtering that mixes in the hidden colour shows as a dark fringe
// around a white shape.
constexpr Color4 kClear{0, 0, 0, 0};
constexpr Color4 kInk{0, 0, 0, 255};
constexpr Color4 kPaper{255, 255, 255, 255};
constexpr Color4 kRose{255, 0, 0, 255};
constexpr Color4 kSky{0, 0, 255, 255};

// Takes the largest gap among the four channels, so a single channel beyond the tolerance fails
// the match however close the others are.
MATCHER_P2(IsCloseTo, expected, tolerance, "") {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= tolerance;
}

// Visits the rows from the top and each row from the left, the order in which Image keeps its
// pixels. With a side of 100, x 10 in row 20 lands at index 2010.
Image paint(int side, const std::function<Color4(int, int)>& colorOf) {
    Image image{side, side, {}};
    for (int row = 0; row < side; ++row)
        for (int x = 0; x < side; ++x)
            image.pixels.push_back(colorOf(x, row));
    return image;
}

/// White, 100 pixels across.
std::shared_ptr<Texture> makeDisc() {
    // Pixel indices run from 0 to 99, which puts the middle at 49.5. A corner pixel lies 70 away
    // and stays clear; the middle of an edge lies just under 50 away and is white.
    return std::make_shared<Texture>(
        paint(100, [](int x, int y) { return std::hypot(x - 49.5, y - 49.5) < 50 ? kPaper : kClear; }));
}

// Gives its tests a frame of 200 by 200 in which one scene unit covers one pixel. The positions
// and pixel counts expected below depend on that.
class RenderTest : public test::EngineTest {
protected:
    RenderTest() : EngineTest({.frame = {200, 200}}) {}

    // Without a texture, the sprite fills its texture rect with plain white, which colour and
    // opacity then tint. It is placed by its centre, so the box covers exactly the given rect.
    static Sprite* makeBox(const Rect& rect, Color4 color = kPaper) {
        auto* box = create<Sprite>();
        box->setTextureRect({{}, rect.size});
        box->setPosition(rect.centre());
        box->setColor(color.rgb());
        box->setOpacity(color.a);
        return box;
    }

    static Sprite* makeSprite(std::shared_ptr<Texture> texture, Vec2 centre = {100, 100}) {
        auto* sprite = create<Sprite>(std::move(texture));
        sprite->setPosition(centre);
        return sprite;
    }

    // A failed save is recorded but does not end the test, so the path is returned either way.
    static std::string writePicture(const std::string& name, const Image& image) {
        EXPECT_TRUE(image.savePng(files::writablePath() + name));
        return files::writablePath() + name;
    }

    static constexpr Rect kFrame{{}, {200, 200}};
};

// The patch is 20 by 10 pixels, hence 200 red ones. The picture's top left corner lands at pixel
// (50, 50), so patch pixel (10, 20) shows at (60, 70) and the last one, (29, 29), at (79, 79). A
// batch narrower than 30 shows that the clear border of the 100 wide picture was cut off.
TEST_F(RenderTest, PicturesAreUprightAndTrimmingDoesNotMoveThem) {
    const auto redPatchNearTopLeft = [](int x, int row) {
        return x >= 10 && x < 30 && row >= 20 && row < 30 ? kRose : kClear;
    };
    scene()->addChild(makeSprite(std::make_shared<Texture>(paint(100, redPatchNearTopLeft))));

    EXPECT_LT(record().batches[0].bounds.size.width, 30);
    const Image shot = screenshot();
    EXPECT_EQ(std::ranges::count(shot.pixels, kRose), 200);
    EXPECT_EQ(shot.at(60, 70), kRose);
    EXPECT_EQ(shot.at(79, 79), kRose);
}

TEST_F(RenderTest, QuadsBlendInDrawingOrder) {
    // Added first but with the higher z, so it must still be blended over the red box. At x 75 red
    // keeps 255 * (1 - 128 / 255) = 127 and blue gains 128.
    scene()->addChild(makeBox({{0, 0}, {100, 100}}, {0, 0, 255, 128}), 1);
    scene()->addChild(makeBox({{50, 0}, {100, 100}}, kRose), 0);
    scene()->add<DrawNode>()->drawLine({0, 150}, {200, 150}, 4, kSky);

    const Image shot = screenshot();
    EXPECT_THAT(colorAt(shot, {25, 50}), IsCloseTo(Color4{0, 0, 128, 255}, 1));
    EXPECT_THAT(colorAt(shot, {75, 50}), IsCloseTo(Color4{127, 0, 128, 255}, 1));
    EXPECT_EQ(colorAt(shot, {125, 50}), kRose);
    // The line is 200 long and 4 thick, which makes 800 pixels. The half transparent box never
    // yields the full blue, so it adds none.
    EXPECT_EQ(std::ranges::count(shot.pixels, kSky), 800);
}

TEST_F(RenderTest, ChildrenTakeOpacityAndColourOnlyFromANodeThatAsks) {
    Node* parent = scene()->add<Node>();
    parent->setColor(kRose.rgb());
    parent->setOpacity(128);
    parent->addChild(makeBox(kFrame));
    // Neither cascade is on yet, so the white child ignores its parent's red and its opacity.
    EXPECT_EQ(screenshot().at(100, 100), kPaper);

    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(screenshot().at(100, 100), kRose);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_THAT(screenshot().at(100, 100), IsCloseTo(Color4{128, 0, 0, 255}, 1));
}

// A white disc on white must vanish altogether; a darker pixel would come from the black hidden in
// the disc's clear border.
TEST_F(RenderTest, ScaledPicturesHaveNoFringeAndDoNotShimmer) {
    scene()->addChild(makeBox(kFrame));
    Sprite* disc = makeSprite(makeDisc());
    disc->setScale(1.7f);
    scene()->addChild(disc);
    for (const Color4 pixel : screenshot().pixels)
        ASSERT_THAT(pixel, IsCloseTo(kPaper, 1));

    // At this scale 300 columns shrink to 51, so one pixel spans about six stripes and should
    // average near 128. Reading single texels instead would give 0 or 255. Columns 80 to 119 stay
    // clear of the picture's edges.
    disc->setTexture(std::make_shared<Texture>(paint(300, [](int x, int) { return x % 2 ? kPaper : kInk; })));
    disc->setScale(0.17f);
    const Image shot = screenshot();
    for (int x = 80; x < 120; ++x)
        ASSERT_NEAR(shot.at(x, 100).r, 128, 12);
}

TEST_F(RenderTest, SpritesShareDrawCallsUnlessThatWouldChangeThePicture) {
    const auto below = makeDisc();
    const auto above = makeDisc();
    // Ten places, 20 apart, each get a 15 wide sprite of both textures. Neighbours do not touch,
    // so all sprites of one texture can be drawn together, provided the upper texture comes
    // second.
    for (float x = 10; x < 200; x += 20)
        for (const auto& texture : {below, above}) {
            Sprite* sprite = makeSprite(texture, {x, 20});
            sprite->setScale(0.15f);
            scene()->addChild(sprite);
        }
    EXPECT_EQ(record().batches.size(), 2);

    // This one has the first texture but overlaps a sprite of the second. Joining the first batch
    // would put it underneath, so it needs a third.
    Sprite* onTop = makeSprite(below, {10, 20});
    onTop->setColor(kRed);
    scene()->addChild(onTop);
    EXPECT_EQ(record().batches.size(), 3);
    EXPECT_EQ(colorAt(screenshot(), {10, 20}), kRose);
}

// Four reasons to skip a sprite: zero opacity, a right edge at -51 + 50 = -1, a position that is
// not a number, and a content size with neither texture nor texture rect behind it.
TEST_F(RenderTest, WhatCannotBeSeenIsNotDrawn) {
    scene()->addChild(makeBox(kFrame, kClear));
    scene()->addChild(makeSprite(makeDisc(), {-51, 100}));
    scene()->addChild(makeSprite(makeDisc(), {NAN, 100}));
    scene()->add<Sprite>()->setContentSize({50, 50});
    EXPECT_THAT(record().batches, testing::IsEmpty());

    scene()->addChild(makeSprite(makeDisc()));
    // An opaque box over the whole frame hides the disc, so only the box is left to draw.
    scene()->addChild(makeBox(kFrame, kSky));
    EXPECT_EQ(record().batches.size(), 1);
    EXPECT_EQ(std::ranges::count(screenshot().pixels, kSky), 200 * 200);
}

TEST_F(RenderTest, PicturesAreSharedByNameAndFreedAtASceneChange) {
    const std::string file = writePicture("rose.png", paint(8, [](int, int) { return kRose; }));
    auto* sprite = scene()->add<Sprite>();
    sprite->setScale(3);
    sprite->setTexture(file);
    EXPECT_EQ(sprite->getBoundingBox().size, (Size{24, 24}));
    EXPECT_EQ(sprite->getTexture()->name(), file);
    // A second sprite asking for the same name gets the very same texture object, not an equal
    // copy.
    EXPECT_EQ(create<Sprite>(file)->getTexture(), sprite->getTexture());
    draw();
    EXPECT_GT(Gpu::getInstance().textureBytes(), 0);

    director().replaceScene(create<Scene>());
    // The step completes the change and lets go of the old scene's nodes; the draw after it gives
    // the texture memory back.
    step();
    draw();
    EXPECT_EQ(Gpu::getInstance().textureBytes(), 0);
}

TEST_F(RenderTest, IdlePicturesMakeWayAndComeBack) {
    constexpr int kPictures = 16;
    const std::string bytes = *files::read(writePicture("large.png", paint(1024, [](int, int) { return kRose; })));
    std::vector<std::shared_ptr<Texture>> held;
    auto* sprite = scene()->add<Sprite>();
    for (int i = 0; i < kPictures; ++i) {
        // Equal bytes under different names make separate textures, since sharing goes by name.
        const std::string file = files::writablePath() + std::to_string(i);
        ASSERT_TRUE(files::write(file, bytes));
        sprite->setTexture(file);
        // Holding each texture rules out that memory shrinks merely because textures are
        // destroyed. The total must stay below twelve pictures' worth although sixteen are alive.
        held.push_back(sprite->getTexture());
        draw();
    }
    EXPECT_LT(Gpu::getInstance().textureBytes(), (kPictures - 4) * 1024 * 1024 * sizeof(Color4));

    // The first picture has been idle longest, and drawing it must bring its pixels back.
    sprite->setTexture(held.front());
    EXPECT_EQ(screenshot().at(100, 100), kRose);
}

TEST_F(RenderTest, ALargePictureIsReadiedAheadOnlyWhenItIsExpected) {
    draw();
    auto* sprite = scene()->add<Sprite>(0, writePicture("huge.png", paint(1200, [](int, int) { return kRose; })));
    sprite->setVisible(false);
    // Draws on each poll, yet the sprite is invisible, so drawing alone gives no cause to load its
    // picture.
    const auto isOnTheCard = [this] {
        draw();
        return Gpu::getInstance().textureBytes() > 0;
    };
    EXPECT_FALSE(waitUntil(isOnTheCard, 0.3f));
    sprite->expectOnScreen();
    EXPECT_TRUE(waitUntil(isOnTheCard));
}

TEST_F(RenderTest, AMissingPictureIsLoggedOnceAndDrawsNothing) {
    for (int i = 0; i < 2; ++i) {
        // Starts with a valid disc, so an empty record also shows that a missing picture replaces
        // the old texture.
        Sprite* sprite = makeSprite(makeDisc());
        sprite->setTexture("nowhere.png");
        scene()->addChild(sprite);
    }
    EXPECT_EQ(countLogged("nowhere.png"), 1);
    EXPECT_THAT(record().batches, testing::IsEmpty());
    EXPECT_EQ(Texture::decode("not a picture"), nullptr);
    const std::string picture =
        *files::read(writePicture("cut.png", paint(64, [](int x, int) { return x ? kRose : kSky; })));
    EXPECT_NE(Texture::decode(picture), nullptr);
    // The same bytes decode when whole, so this null is due to the missing half alone.
    EXPECT_EQ(Texture::decode(picture.substr(0, picture.size() / 2)), nullptr);
}

TEST_F(RenderTest, ClipsNestTurnAndLeaveNoTraceAlsoOffScreen) {
    auto* root = scene()->add<Node>();
    // Turned by 45 degrees, the box reaches 70.7 from its centre along both axes. Point (55, 55)
    // lies in the unturned box but outside the diamond.
    Sprite* diamond = makeBox({{50, 50}, {100, 100}});
    diamond->setRotation(45);
    auto* outer = root->add<ClippingNode>(0, diamond);
    outer->addChild(makeBox(kFrame, kRose));
    auto* inner = outer->add<ClippingNode>(0, makeSprite(makeDisc(), {150, 100}));
    // Keeps out the disc's clear corners: (104, 140) is inside its square but 61 from its centre,
    // so the outer red shows there.
    inner->setAlphaThreshold(0.5f);
    inner->addChild(makeBox(kFrame, kSky));
    // Drawn after the inner clip, this band must again be cut by the diamond alone. It shows at x
    // 60, outside the disc, but not at x 10, outside the diamond.
    outer->addChild(makeBox({{0, 98}, {200, 4}}));

    // Without a threshold the disc's corners count. It is turned so that it needs the stencil buffer.
    Sprite* corner = makeSprite(makeDisc(), {30, 170});
    corner->setScale(0.4f);
    corner->setRotation(1);
    root->add<ClippingNode>(0, corner)->addChild(makeBox(kFrame, kSky));
    root->add<ClippingNode>(0, makeBox({{0, 0}, {20, 10}}))->addChild(makeBox(kFrame, kRose));

    auto* offScreen = create<RenderTexture>(200, 200);
    offScreen->capture(*root);
    // The same points must match in both images; only the untouched ground differs, black on
    // screen and clear in the render texture.
    for (const auto& [shot, ground] : {std::pair(screenshot(), kInk), std::pair(offScreen->getImage(), kClear)}) {
        const std::pair<Vec2, Color4> expected[] = {{{100, 160}, kRose},  {{55, 55}, ground},   {{130, 110}, kSky},
                                                    {{104, 140}, kRose},  {{185, 110}, ground}, {{60, 100}, kPaper},
                                                    {{130, 100}, kPaper}, {{10, 100}, ground},  {{13, 187}, kSky},
                                                    {{19, 9}, kRose},     {{20, 9}, ground},    {{19, 10}, ground}};
        for (const auto& [point, color] : expected)
            EXPECT_EQ(colorAt(shot, point), color) << point;
    }
}

TEST_F(RenderTest, AScreenshotIsSavedWithItsAlphaOrReportedAsFailed) {
    std::vector<std::string> paths;
    const auto shoot = [&](int width, const std::string& name) {
        auto* picture = create<RenderTexture>(width, 20);
        // In a target 20 high, y 10 to 20 is the upper half, so the box fills rows 0 to 9 of the
        // saved image and row 15 stays clear.
        picture->capture(*makeBox({{0, 10}, {10, 10}}, {255, 0, 0, 128}));
        picture->saveToFile(name, [&](RenderTexture*, const std::string& path) { paths.push_back(path); });
    };
    shoot(30, "shot.png");
    shoot(30, "no/such/folder.png");
    shoot(0, "empty.png");
    shoot(-5, "negative.png");
    // Nothing may be reported from inside saveToFile; the callbacks come with the next step, in
    // the order of the requests, and the three that fail call back too.
    EXPECT_THAT(paths, testing::IsEmpty());

    step();
    ASSERT_THAT(paths, testing::ElementsAre(files::writablePath() + "shot.png", "", "", ""));
    const Image saved = Image::decode(files::read(paths[0]).value()).value();
    EXPECT_EQ(saved.width, 30);
    // Red stays 255 beside alpha 128, so the saved colour is not multiplied by its alpha.
    EXPECT_THAT(saved.at(5, 5), IsCloseTo(Color4{255, 0, 0, 128}, 1));
    EXPECT_EQ(saved.at(5, 15), kClear);
}

} // namespace
