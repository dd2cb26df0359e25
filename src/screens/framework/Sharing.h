#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

constexpr const char* kHashtag = "#VANTORRA";

/// Draws `subject`, as it is placed in its parent, into a file of `size` pixels and offers that to the share sheet,
/// with the text and the hashtag. Then it calls `done`, also when the file could not be written and nothing was
/// shared. Nothing more happens once `screen` is gone.
void shareScreenshot(engine::Node* screen, engine::Node* subject, engine::Size size, const std::string& text,
                     const engine::Callback<>& done);

/// Shares a prepared picture that is on a screen only for that purpose, then removes it and calls `done`.
void sharePicture(engine::Node* picture, const std::string& text, const engine::Callback<>& done = nullptr);
