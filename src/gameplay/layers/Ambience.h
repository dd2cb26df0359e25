#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Node.h"

/// The looping sounds at the foot of a mountain: the wind, and the theme's own. It is a node so that its fades are
/// actions, and so that the sounds end when the scene does.
class Ambience : public engine::Node {
public:
    void play(int skin, float delay);
    void fadeOut();
    void stop();

private:
    void onExit() override { stop(); }
    void setVolume(float volume);

    std::vector<engine::Sound*> _sounds;
    float _volume = 0;
    bool _fadingOut = false;
};
