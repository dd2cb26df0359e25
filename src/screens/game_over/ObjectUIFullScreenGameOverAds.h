#pragma once

#include "toolkit/widgets/BRVNodeButton.h"

/// Offers gems for a video. What a press does is up to the owner.
class ObjectUIFullScreenGameOverAds : public brv::BRVNodeButton {
public:
    void prepare(float width);
};
