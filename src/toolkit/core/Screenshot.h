#pragma once

#include "engine/core/Callback.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Node.h"

namespace brv {

/// Gets the path of the written file, which is empty when it could not be written.
using ScreenShotCallback = engine::Callback<engine::RenderTexture*, const std::string&>;

/// Draws the node, as it is placed in its parent, into a PNG file in the writable folder. The callback comes later.
void createScreenShot(engine::Node* node, float width, float height, const std::string& fileName,
                      const ScreenShotCallback& done);
/// The same at the node's content size.
void createScreenShot(engine::Node* node, const std::string& fileName, const ScreenShotCallback& done);

} // namespace brv
