#pragma once

#include "engine/input/InputDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"

namespace engine {

/// A change of scene that fades out to a colour and in again from it.
struct Fade {
    float seconds = 0;
    Color3 color;
};

/// Owns the scene on stage. The host feeds it input and time, and asks it to draw.
class Director {
public:
    static Director& getInstance();

    /// The size of the picture that the game lays itself out for, in pixels. The host sets it once, before the start.
    Size getFrameSize() const { return _frameSize; }
    void setFrameSize(Size size) { _frameSize = size; }

    /// The new scene is the running one from this call on, though the old one shows for the first half of the fade.
    /// No input is delivered until the fade is over.
    void replaceScene(Scene* scene, Fade fade = {});
    Scene* getRunningScene() const { return _scene; }
    bool isInTransition() const { return _fadeLeft > 0; }

    Scheduler& scheduler() { return _scheduler; }
    InputDispatcher& input() { return _input; }

    /// While the animation is stopped, steps do nothing and the host need not draw.
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }

    /// Asks the host to close the program.
    void end() { _ending = true; }
    bool isEnding() const { return _ending; }

    /// Moves the game on by `seconds`.
    void step(float seconds);
    /// Draws the stage into a frame that the host has begun.
    void draw(Renderer& renderer);
    /// Frees every node and texture. The host calls it while the drawing context still exists.
    void shutDown();

private:
    Director() = default;

    void retire(Ref<Scene>& scene);
    void advanceFade(float seconds);

    Size _frameSize;
    Scheduler _scheduler;
    InputDispatcher _input;

    Ref<Scene> _scene;
    Ref<Scene> _outgoing;
    Fade _fade;
    float _fadeLeft = 0;

    bool _sceneRetired = false;
    bool _animating = true;
    bool _ending = false;
};

} // namespace engine
