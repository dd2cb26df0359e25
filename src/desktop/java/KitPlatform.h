#pragma once

namespace desktop {

/// Answers the publisher kit's calls to its platform class: its jobs tick with the game's steps, the device facts are
/// this machine's, and the calls to third-party services are logged.
void installKitPlatform();

} // namespace desktop
