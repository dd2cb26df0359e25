#pragma once

#include "engine/scene/Sprite.h"

/// The picture that shares a prize, in the decor of the cave or of the current mountain.
class ObjectUIFullScreenGameOverShareItem : public engine::Sprite {
public:
    void prepare(bool dungeon, int gems);
    /// `part` and `name` are as `GameData::unlockSkin` gives them.
    void prepare(bool dungeon, const std::string& part, const std::string& name);

private:
    void compose(bool dungeon, const std::string& title, const std::string& icon);
};
