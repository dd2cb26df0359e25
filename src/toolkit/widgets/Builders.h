#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace brv {

/// As a width or a height: follow the picture.
constexpr float kAuto = -1;

struct brv_node {
    float x = 0;
    float y = 0;
    float anchor_x = 0.5f;
    float anchor_y = 0.5f;
    float rotation = 0;
    int opacity = 255;
    engine::Color3 color;
    /// Gets the node once the other fields are applied.
    engine::Callback<engine::Node*> on_create;
};

/// With one size the picture keeps its proportions; with both it is stretched. With both and no file, the sprite is
/// a plain rectangle.
struct brv_sprite : brv_node {
    bool encrypted = false;
    std::string key;
    std::string file;
    float width = kAuto;
    float height = kAuto;
};

struct brv_label : brv_node {
    std::string text;
    std::string font;
    float font_size = 0;
    engine::TextAlign h_align = engine::TextAlign::Centre;
    engine::VerticalAlign v_align = engine::VerticalAlign::Centre;
};

void set(engine::Node* node, const brv_node& record);
/// With `centre`, the anchor then moves to the sprite's middle while the sprite stays where it is.
void set(engine::Sprite* sprite, const brv_sprite& record, bool centre);

engine::Sprite* createSprite(const brv_sprite& record, bool centre = false);
/// The record's font is a file, or with `system_font` the name of an installed font.
engine::Label* createLabel(const brv_label& record, bool system_font = false);

/// The common fields of a `brv_sprite` in a form that takes designated initialisers, so that a screen can describe a
/// picture in one statement:
///
///     addSprite(panel, "ui/ui_gem.png", {.at = size.at(0.5f, 0.3f), .height = 0.1f * size.height});
struct SpriteLayout {
    engine::Vec2 at;
    engine::Vec2 anchor = engine::kCentreAnchor;
    float width = kAuto;
    float height = kAuto;
    float rotation = 0;
    engine::Color3 color;
    int opacity = 255;
    int z = 0;
    /// Re-anchors the sprite at its middle once it is placed.
    bool centre = false;

    brv_sprite toRecord(const std::string& file) const;
};

engine::Sprite* addSprite(engine::Node* parent, const std::string& file, const SpriteLayout& layout);

} // namespace brv
