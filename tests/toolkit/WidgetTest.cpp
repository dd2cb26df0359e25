/*
 * Drives sprites, buttons, layers, input boxes and sliders with simulated touches and checks what
 * they look like and what they report. Button and input callbacks add names to the fixture's
 * events, in order, while slider changes go to values. The tests compare whole lists, so an extra
 * or missing call fails as well as a wrong one.
 */
#include "ToolkitTest.h"
#include "toolkit/core/AdditiveScrambler.h"
#include "toolkit/widgets/BRVNodeInput.h"
#include "toolkit/widgets/BRVNodeLayer.h"
#include "toolkit/widgets/BRVNodeSlider.h"

using namespace brv;
using namespace engine;
using test::isAt;
using testing::ElementsAre;

namespace {

class WidgetTest : public test::ToolkitTest {
protected:
    /// It covers (0, 0) to (200, 100), at a scale of 2.
    BRVNodeButton* addNotingButton() {
        // A picture of 100x50 at a width of 200 is scaled by 2, and its centre at (100, 50) puts
        // the corner at the origin.
        brv_button record{SpriteLayout{.at = {100, 50}, .width = 200}.toRecord(writePicture(100, 50))};
        record.press = note("press");
        record.press_move = note("move");
        record.press_out = note("press out");
        record.release = note("release");
        BRVNodeButton* button = createButton(record, false);
        button->setOnButtonReleasedOutside(note("release out"));
        scene()->addChild(button);
        return button;
    }

    /// A bar from (100, 100) to (300, 110) for the values 10 to 30, whose fill is a smaller picture.
    BRVNodeSlider* addSlider(float value) {
        auto* slider = scene()->add<BRVNodeSlider>();
        slider->setFiles(writePicture(200, 10), writePicture(4, 4), writePicture(8, 8));
        slider->setRange(10, 30);
        slider->setPosition(200, 105);
        // The callback is in place before prepare, so a report made while the slider is being
        // built would land in values. The tests expect none.
        slider->setOnValueChanged([this](float changed) { values.push_back(changed); });
        slider->prepare(value);
        return slider;
    }

    std::vector<float> values;
};

TEST_F(WidgetTest, ASpriteIsFittedToTheSizesThatAreGiven) {
    struct Case {
        std::string file;
        float width, height;
        Size expected;
    };
    const std::string picture = writePicture(100, 50);
    // One given side sets the scale for both, as 50 across makes 25 high, and two given sides
    // stretch the picture. With no file the sprite takes the given size itself, but a file that
    // cannot be loaded leaves it at zero.
    for (const Case& each : {Case{picture, kAuto, kAuto, {100, 50}}, Case{picture, 50, kAuto, {50, 25}},
                             Case{picture, kAuto, 100, {200, 100}}, Case{picture, 25, 75, {25, 75}},
                             Case{"", 25, 75, {25, 75}}, Case{"missing.png", 25, 75, {0, 0}}}) {
        const Sprite* sprite = addSprite(scene(), each.file, {.width = each.width, .height = each.height});
        EXPECT_EQ(sprite->getBoundingBox().size, each.expected) << each.file;
    }
    // The last child is the sprite of the missing file. Fitting its zero size to 25 by 75 would
    // mean dividing by zero.
    EXPECT_EQ(scene()->getChildren().back()->getScale(), 1) << "a picture that failed to load is not scaled";
}

TEST_F(WidgetTest, RecentringComesAfterTheCreationCallbackAndKeepsThePlace) {
    brv_sprite record = SpriteLayout{.at = {10, 20}, .anchor = {0, 0}}.toRecord(writePicture(100, 50));
    Vec2 seen;
    record.on_create = [&](Node* node) { seen = node->getPosition(); };
    const Sprite* sprite = createSprite(record, /*centre=*/true);

    EXPECT_THAT(seen, isAt(10, 20));
    // The corner was at (10, 20), so the centre of the 100x50 picture is at (10 + 50, 20 + 25).
    // Only the anchor and the position change, and the picture stays where it was.
    EXPECT_THAT(sprite->getPosition(), isAt(60, 45));
    EXPECT_EQ(sprite->getAnchorPoint(), kCentreAnchor);
}

TEST_F(WidgetTest, ARecordReplacesThePictureOfASpriteUnlessItsKeyIsWrong) {
    brv_sprite record;
    record.file = writeFile("scrambled", simple_encrypt("key", files::read(writePicture(3, 2)).value()));
    record.encrypted = true;
    record.key = "key";
    Sprite* sprite = createSprite(record, false);
    record.key = "wrong";
    set(sprite, record, false);
    // The file no longer decodes with the wrong key, and the sprite keeps the picture it had. A
    // record without a file does clear the texture, as the next call shows.
    EXPECT_EQ(sprite->getContentSize(), (Size{3, 2}));

    set(sprite, SpriteLayout{.width = 9, .height = 9}.toRecord(""), false);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), (Size{9, 9}));
}

TEST_F(WidgetTest, AButtonLooksPressedWhileTheFingerIsOnIt) {
    const BRVNodeButton* button = addNotingButton();
    const auto settledScale = [&] {
        // The scale changes over a short time, so it is read after a pause. Pressed, it is 95
        // hundredths of the button's own scale: 2 * 0.95 = 1.9.
        advance(0.1f);
        return button->getScale();
    };

    touchDown({100, 50});
    EXPECT_FLOAT_EQ(settledScale(), 1.9f);
    touchMove({300, 50});
    EXPECT_FLOAT_EQ(settledScale(), 2);
    touchMove({100, 50});
    EXPECT_FLOAT_EQ(settledScale(), 1.9f);
    touchUp({100, 50});
    EXPECT_FLOAT_EQ(settledScale(), 2);
    EXPECT_EQ(takeEvents(), (Events{"press", "move", "move", "release"}));

    drag({100, 50}, {300, 50}, 0);
    drag({300, 50}, {100, 50}, 0);
    // The first drag starts on the button and ends off it. The second starts outside and reports
    // only that, even though it ends on the button.
    EXPECT_EQ(takeEvents(), (Events{"press", "move", "release out", "press out"}));
}

TEST_F(WidgetTest, AButtonIgnoresLaterFingersAndMayIgnoreADrag) {
    BRVNodeButton* button = addNotingButton();
    touchDown({100, 50}, 1);
    touchUp({100, 50}, 1);
    EXPECT_TRUE(events.empty());

    button->setButtonMoveCancelEnabled(true);
    // One move of 2 calls the press off, so no release follows. The 9 below are spread over 0.2
    // seconds, and each move is judged by itself, not by the total.
    drag({100, 50}, {102, 50}, 0);
    EXPECT_EQ(takeEvents(), (Events{"press", "move"}));
    drag({100, 50}, {109, 50}, 0.2f);
    EXPECT_EQ(takeEvents().back(), "release") << "no single move was over a hundredth of the picture";
}

TEST_F(WidgetTest, AButtonMayRemoveItselfAndDropItsCallbackWhenReleased) {
    BRVNodeButton* button = addNotingButton();
    // The callback clears itself and may destroy its button, yet reads its captured name
    // afterwards, so the button must keep the running callback alive. Forty characters are too
    // long for a string's inner buffer, so a freed name would be a read of freed memory.
    button->setOnButtonReleased([this, name = std::string(40, 'x')](BRVNodeButton* self) {
        self->setOnButtonReleased(nullptr);
        self->removeFromParent();
        events = {name};
    });
    step();
    tap(button);
    step();
    // This taps the place, not the button, which may no longer exist. A button still there would
    // add a "press" to the events.
    tap({100, 50});
    EXPECT_EQ(events, Events{std::string(40, 'x')});
}

TEST_F(WidgetTest, ALayerCentresItsContentAreaAndShieldsWhatIsBelow) {
    addNotingButton();
    auto* layer = scene()->add<BRVNodeLayer>();
    layer->prepare({600, 800});
    EXPECT_EQ(layer->background_button->getBoundingBox(), (Rect{{0, 0}, {600, 800}}));
    // The content area is the 9 by 16 play area, 800 * 9 / 16 = 450 across, with (600 - 450) / 2 =
    // 75 left on each side.
    EXPECT_EQ(layer->content_node->getBoundingBox(), (Rect{{75, 0}, {450, 800}}));

    tap({100, 50});
    EXPECT_TRUE(events.empty());
    layer->background_button->setTouchEnabled(false);
    tap({100, 50});
    EXPECT_EQ(events, (Events{"press", "release"}));
}

TEST_F(WidgetTest, OneCallLiftsTheTouchBlockerHoweverOftenItWasSet) {
    setTouchBlocker(false);
    setTouchBlocker(true);
    // The blocker is a switch, not a count: two calls with true are undone by one with false. It
    // also covers the button that is added after it.
    setTouchBlocker(true);
    addNotingButton();
    tap({100, 50});
    EXPECT_TRUE(events.empty());

    setTouchBlocker(false);
    tap({100, 50});
    EXPECT_EQ(events, (Events{"press", "release"}));
}

TEST_F(WidgetTest, AnInputBoxTakesNewTextOrRestoresTheOld) {
    auto* box = scene()->add<BRVNodeInput>();
    box->prepare({200, 40}, kBlack, "courier");
    box->setText("old");
    box->setOnInputBegin(note("begin"));
    box->setOnInputEnd([this](bool typed) { events.push_back(typed ? "typed" : "restored"); });
    const Vec2 elsewhere{500, 500};

    // A tap elsewhere while the box is not being edited must report nothing, and so the list at
    // the end starts with "begin".
    tap(elsewhere);
    tap(box);
    EXPECT_EQ(box->getText(), "");
    tap(elsewhere);
    EXPECT_EQ(box->getText(), "old");

    tap(box);
    director().input().textTyped("new");
    tap(elsewhere);
    // Editing ended with the tap, so text that arrives now is dropped. The old text stays
    // available even after new text has replaced it.
    director().input().textTyped("late");
    EXPECT_EQ(box->getText(), "new");
    EXPECT_EQ(box->getTextOld(), "old");
    EXPECT_EQ(events, (Events{"begin", "restored", "begin", "typed"}));
}

TEST_F(WidgetTest, ASliderFollowsOneFingerUpToItsEnds) {
    const BRVNodeSlider* slider = addSlider(15);
    const Node* fill = slider->getChildByTag(BRVNodeSlider::kFillTag);
    const Node* handle = slider->getChildByTag(BRVNodeSlider::kHandleTag);
    // The bar has 200 units for 20 values, so each value takes 10: 15 lies at 100 + 5 * 10 = 150
    // and the fill is 50 wide.
    EXPECT_THAT(centreOf(handle), isAt(150, 105));
    EXPECT_EQ(fill->getBoundingBox(), (Rect{{0, 0}, {50, 10}}));

    touchDown({150, 105});
    // Once the drag has begun the height of the finger does not matter. Places beyond the bar give
    // its ends, 10 and 30, and 250 gives 10 + 150 / 10 = 25.
    for (const float x : {0, 700, 250})
        touchMove({x, 300});
    touchDown(centreOf(handle), 1);
    // With a second finger down this move changes nothing. Followed, it would have added a 20.
    touchMove({200, 105});
    EXPECT_THAT(values, ElementsAre(10, 30, 25));
    EXPECT_EQ(fill->getBoundingBox().size.width, 150);
}

TEST_F(WidgetTest, ASliderCanBeLockedAndRebuilt) {
    BRVNodeSlider* slider = addSlider(20);
    slider->setEnabled(false);
    drag({200, 105}, {250, 105}, 0.1f);
    slider->setEnabled(true);
    slider->setDragEnabled(false);
    drag({200, 105}, {250, 105}, 0.1f);

    slider->prepare(40);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(slider->getChildren().size(), 2);
    // A prepared value is not held to the range: 40 puts the handle at 100 + 30 * 10 = 400, beyond
    // the bar's end at 300. The two children show that the old parts were replaced.
    EXPECT_THAT(centreOf(slider->getChildByTag(BRVNodeSlider::kHandleTag)), isAt(400, 105));
}

} // namespace
