#pragma once

#include "engine/scene/Node.h"

/// Lights a piece of a cave with a torch to either side, at the given share of the piece's height.
void addTorches(engine::Node* piece, float y, int caveSkin);
