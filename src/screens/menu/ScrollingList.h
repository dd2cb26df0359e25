#pragma once

#include "toolkit/widgets/BRVContainerScrollCollection.h"
#include "toolkit/widgets/BRVNodeButton.h"

/// A column that scrolls vertically, shows `rowsInView` cells at a time and lets the buttons in them be tapped.
brv::BRVContainerScrollCollection* addScrollingList(engine::Node* parent, engine::Vec2 centre, engine::Size size,
                                                    unsigned rowsInView);

/// Lets a drag that begins on the button scroll the list rather than press the button.
void shareTouchesWithList(brv::BRVNodeButton* button);
