#pragma once

#include "engine/scene/Label.h"
#include "toolkit/widgets/Builders.h"

// The game's font, shared colours and sounds: what the climb and the screens have in common.

constexpr const char* kGameFont = "files/font.ttf";

namespace colors {
/// Titles and active texts.
constexpr engine::Color3 kDarkGreen{1, 119, 15};
/// Highlighted texts.
constexpr engine::Color3 kBlue{0, 129, 186};
/// Texts on tabs and title boxes.
constexpr engine::Color3 kDarkRed{101, 44, 62};
constexpr engine::Color3 kBlinkYellow{255, 197, 34};
/// The overlay under a screen.
constexpr engine::Color3 kDim{35, 31, 34};
/// The outline of everything drawn.
constexpr engine::Color3 kInk{58, 37, 64};
} // namespace colors

/// The anchor that centres a line of capitals, which leaves the room for descenders empty.
constexpr engine::Vec2 kCapitalsAnchor{0.5f, 0.6f};

struct LabelLayout {
    engine::Vec2 at;
    engine::Vec2 anchor = engine::kCentreAnchor;
    /// The font size.
    float size = 0;
    engine::TextAlign align = engine::TextAlign::Centre;
    float rotation = 0;
    engine::Color3 color;
    int opacity = 255;
    int z = 0;
    /// For a light text that pale rocks, snow or clouds may pass behind.
    bool outlined = false;
};

/// A text in the game's font.
engine::Label* addLabel(engine::Node* parent, const std::string& text, const LabelLayout& layout);

/// Plays an effect, unless the player has switched them off.
void playSound(const std::string& key);

/// Gives the node its parent's size and centres it there.
void fillParent(engine::Node* node);

/// Scales the node evenly until its bounding box is that wide, or that high. A node with no size is left alone.
void fitWidth(engine::Node* node, float width);
void fitHeight(engine::Node* node, float height);
