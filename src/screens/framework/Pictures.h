/*
 * Names image paths once for the code that shares them, as the gem counter and the air post button
 * share the gem. The pointers refer to string literals, so they stay valid throughout the run.
 */
#pragma once

/// The pictures that several screens show.
namespace pictures {

constexpr const char* kGem = "ui/ui_gem.png";
constexpr const char* kNewItemBeams = "ui/new_item/new_item_beams.png";
constexpr const char* kVideoIcon = "ui/icon_video.png";

constexpr const char* kCloseButton = "ui/buttons/button_close.png";
constexpr const char* kCustomizeButton = "ui/buttons/button_customize_0.png";
constexpr const char* kPlayButton = "ui/buttons/button_play.png";
constexpr const char* kRestartButton = "ui/buttons/button_restart.png";
constexpr const char* kShareButton = "ui/buttons/button_share_small_0.png";

} // namespace pictures
