/*
 * Checks the frame that Letterbox picks for windows of various shapes.
 */
#include "desktop/Letterbox.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Shapes from 3:4 to 3:7 are kept. A wider window loses width, 720 * 3 / 4 = 540, and a taller one
// height, 300 * 7 / 3 = 700.
TEST(LetterboxTest, AnOddWindowGetsTheNearestShapeThatTheScreensSuit) {
    const struct {
        Size window;
        Size frame;
    } cases[] = {
        {{720, 1280}, {720, 1280}}, {{1080, 2520}, {1080, 2520}}, {{768, 1024}, {768, 1024}},
        {{1280, 720}, {540, 720}},  {{800, 800}, {600, 800}},     {{300, 1000}, {300, 700}},
    };
    for (const auto& [window, frame] : cases)
        EXPECT_EQ(desktop::Letterbox::frameFor(window), frame) << window.width << "x" << window.height;
}

} // namespace
