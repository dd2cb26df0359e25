/*
 * Drives the consent popup as a player would: opens it over a scene, taps its pictures by file
 * name and checks the recorded consent, the texts shown and the addresses opened. Texts and the
 * privacy address reach the popup through RemoteConfig, which serveMessage fills with a small JSON
 * body. Built-in values take over where nothing usable was served.
 */
#include "app/GDPRView.h"
#include "engine/core/Log.h"
#include "game_state/ProductSettings.h"
#include "publisher_kit/RemoteConfig.h"
#include "screens/framework/LayerUIFullScreen.h"
#include "support/ScreenTest.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class ConsentViewTest : public ScreenTest {
protected:
    static void serveMessage(const char* code, const char* text) {
        // Both arguments go into the JSON as they are, so neither may hold a double quote, a
        // backslash or a line break.
        const std::string body = format(R"({"game_messages": [{"code": "%s", "text_en": "%s"}]})", code, text);
        ASSERT_TRUE(OrvixInternal::RemoteConfig::getInstance().updateWithJSON({}, body));
    }

    /// The indices of the bottom text's highlighted letters.
    static std::vector<int> highlighted(Node* view) {
        const Label* label = find<Label>(view);
        std::vector<int> letters;
        for (int i = 0; i < std::ssize(label->getString()); ++i) {
            if (label->getLetterColor(i) != kWhite)
                letters.push_back(i);
        }
        return letters;
    }
};

TEST_F(ConsentViewTest, TheOnlyWayOutIsToTickTheBoxAndPressOK) {
    open<LayerUIFullScreen>()->setOnBack([] { ADD_FAILURE() << "the back key got through"; });
    watchTapsBelow();
    // Read inside the closing callback, so the test also fails if the popup calls back before the
    // consent is recorded.
    bool consentedWhenClosed = false;
    const Weak<GDPRView> view =
        GDPRView::openGDPRView(scene(), [&] { consentedWhenClosed = kit.consent == "explicit_yes"; });

    // None of these may close the popup: back, a tap in the corner, OK before the box is ticked,
    // and OK after it was ticked and unticked again.
    pressBack();
    tap(Vec2{5, 5});
    tapPicture("ok.png");
    tapPicture("accept.png");
    tapPicture("accepted.png");
    tapPicture("ok.png");
    ASSERT_TRUE(view);
    EXPECT_EQ(findPicture("ok.png")->getOpacity(), 50);
    EXPECT_EQ(kit.consent, "unknown");
    EXPECT_EQ(tapsBelow, 0);

    tapPicture("accept.png");
    tapPicture("ok.png");
    EXPECT_TRUE(consentedWhenClosed);
    EXPECT_FALSE(view);
}

TEST_F(ConsentViewTest, MissingAndEmptyMessagesGiveWayToTheBuiltInTexts) {
    serveMessage("gdpr_popup_button_ok", "");
    EXPECT_THAT(
        textsOf(GDPRView::openGDPRView(scene())),
        ElementsAre("Tarno Zuvir GDPR", StartsWith("I hereby consent"), "Accept", "OK", StartsWith("By checking")));
}

TEST_F(ConsentViewTest, TheLinkIsHighlightedByCharactersNotBytes) {
    // The two characters before the space take five bytes in UTF-8, so a count of bytes would
    // start at 6 rather than 3. The link has 14 characters, 3 to 16, and its second mention stays
    // plain.
    serveMessage("gdpr_popup_text_bottom", "’é Privacy Policy, Privacy Policy");
    EXPECT_THAT(highlighted(GDPRView::openGDPRView(scene())),
                ElementsAre(3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16));

    serveMessage("gdpr_popup_text_bottom", "No link here");
    EXPECT_THAT(highlighted(GDPRView::openGDPRView(scene())), ElementsAre());
}

TEST_F(ConsentViewTest, OpensOnlyWebAddressesFromTheServer) {
    const std::string builtIn = ProductSettings::current().privacyURL;
    GDPRView::openGDPRView(scene());
    tapPicture("text_bottom");
    EXPECT_THAT(openedURLs, ElementsAre(builtIn));

    const std::pair<const char*, bool> cases[] = {
        {"https://pages.example/p?a=1&b=2", true},
        {"HTTP://pages.example/", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:go('https://pages.example')", false},
        {"--browser=https://pages.example", false},
        {"https://pages.example/ --flag", false},
        {"https://pages.example/\x7F", false},
    };
    // The popup stays open throughout, so the address is looked up at the tap. A refused one opens
    // the built-in address instead of nothing.
    for (const auto& [address, opens] : cases) {
        serveMessage("gdpr_privacy_url", address);
        openedURLs.clear();
        tapPicture("text_bottom");
        EXPECT_THAT(openedURLs, ElementsAre(opens ? address : builtIn));
    }
}

} // namespace
