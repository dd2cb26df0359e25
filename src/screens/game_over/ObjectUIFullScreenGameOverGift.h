#pragma once

#include "toolkit/widgets/BRVNodeButton.h"

/// Says that the daily chest is ready. What a press does is up to the owner.
class ObjectUIFullScreenGameOverGift : public brv::BRVNodeButton {
public:
    void prepare(float width);

private:
    void addChest();
};
