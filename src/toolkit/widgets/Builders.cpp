/*
 * Turns plain records into scene nodes. A sprite first gets its picture and size, then the fields
 * common to all nodes, and last the optional move of its anchor. Sizes are reached by scaling, so
 * the content size of a sprite with a picture stays that of the picture. The create functions
 * leave the node without a parent, while addSprite converts a layout to a record and attaches the
 * result.
 */
#include "toolkit/widgets/Builders.h"

#include "toolkit/core/ScrambledPictures.h"

using namespace engine;

namespace brv {

namespace {

// When decryption yields no texture, the sprite keeps the one it had.
void loadPicture(Sprite* sprite, const brv_sprite& record) {
    if (!record.encrypted)
        sprite->setTexture(record.file);
    else if (auto texture = decryptedTexture(record.file, record.key))
        sprite->setTexture(std::move(texture));
}

// For a picture of 200 by 100, a width of 50 alone scales both ways by 0.25, giving 50 by 25.
// Adding a height of 50 scales by 0.25 and 0.5.
void fit(Sprite* sprite, float width, float height) {
    const Size picture = sprite->getContentSize();
    // An empty picture would divide by zero, so the scale is left alone.
    if (picture.width == 0 || picture.height == 0)
        return;
    if (width != kAuto && height != kAuto)
        sprite->setScale(width / picture.width, height / picture.height);
    else if (height != kAuto)
        sprite->setScale(height / picture.height);
    else if (width != kAuto)
        sprite->setScale(width / picture.width);
}

} // namespace

void set(Node* node, const brv_node& record) {
    node->setPosition(record.x, record.y);
    node->setAnchorPoint({record.anchor_x, record.anchor_y});
    node->setRotation(record.rotation);
    // The cast keeps only the low eight bits, so the opacity must be within 0..255: 256 would
    // become 0.
    node->setOpacity(static_cast<std::uint8_t>(record.opacity));
    node->setColor(record.color);
    // Comes last so that it can override the fields above. For a sprite it still runs before the
    // anchor is moved to the middle.
    record.on_create(node);
}

void set(Sprite* sprite, const brv_sprite& record, bool centre) {
    if (record.file.empty() && record.width != kAuto && record.height != kAuto) {
        // The explicit type selects the overload that takes a texture, not a file name.
        sprite->setTexture(std::shared_ptr<Texture>());
        sprite->setTextureRect({{}, {record.width, record.height}});
    } else {
        loadPicture(sprite, record);
        fit(sprite, record.width, record.height);
    }
    set(sprite, record);
    if (centre) {
        // The box depends on the anchor, so it is read before the anchor changes. A sprite of 100
        // by 50 anchored bottom left at (10, 10) moves to (60, 35) and looks the same.
        sprite->setPosition(sprite->getBoundingBox().centre());
        sprite->setAnchorPoint(kCentreAnchor);
    }
}

Sprite* createSprite(const brv_sprite& record, bool centre) {
    auto* sprite = create<Sprite>();
    set(sprite, record, centre);
    return sprite;
}

Label* createLabel(const brv_label& record, bool system_font) {
    auto* label =
        create<Label>(record.text, system_font ? Font::system(record.font) : Font::file(record.font), record.font_size);
    label->setAlignment(record.h_align, record.v_align);
    set(label, record);
    return label;
}

brv_sprite SpriteLayout::toRecord(const std::string& file) const {
    // These values are matched by position, so they must follow the field order of brv_node.
    brv_sprite record{{at.x, at.y, anchor.x, anchor.y, rotation, opacity, color}};
    record.file = file;
    record.width = width;
    record.height = height;
    return record;
}

Sprite* addSprite(Node* parent, const std::string& file, const SpriteLayout& layout) {
    Sprite* sprite = createSprite(layout.toRecord(file), layout.centre);
    parent->addChild(sprite, layout.z);
    return sprite;
}

} // namespace brv
