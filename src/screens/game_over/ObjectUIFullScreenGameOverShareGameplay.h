#pragma once

#include "engine/scene/Sprite.h"

/// The picture that shares a run: the climber, dressed as he is now, under the best score.
class ObjectUIFullScreenGameOverShareGameplay : public engine::Sprite {
public:
    void prepare();

private:
    void addClimber();
};
