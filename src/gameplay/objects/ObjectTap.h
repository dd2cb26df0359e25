#pragma once

#include "engine/scene/Sprite.h"

/// A hint to tap: a line of text between two pulsing marks. The sprite itself is only their invisible frame.
class ObjectTap : public engine::Sprite {
public:
    void prepare(const std::string& text, float size);

private:
    void addMark(const std::string& file, float x, float anchorX);
};
