#pragma once

/// How fast one tune gives way to another, or to silence.
constexpr float kMusicFadeSeconds = 0.1f;

/// Fades out whatever is playing.
void stopMusic(float fadeSeconds = kMusicFadeSeconds);
