/*
 * Swaps scenes through a fade and drives the stage step by step. The outgoing scene is drawn until
 * half the fade is left, then retired, and input reaches the new scene when the fade ends.
 */
#include "engine/scene/Director.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Director& Director::getInstance() {
    static Director instance;
    return instance;
}

void Director::replaceScene(Scene* scene, Fade fade) {
    // If a fade is still showing an older scene, that one goes on fading out, and the unseen one is dropped.
    if (_outgoing)
        retire(_scene);
    else
        _outgoing = std::move(_scene);

    _scene = scene;
    _scene->setRunning(true);
    _fade = fade;
    _fadeLeft = fade.seconds;
    _input.setScene(nullptr);
    // Without a fade, this retires the old scene and connects the input at once.
    advanceFade(0);
}

void Director::step(float seconds) {
    if (!_animating)
        return;
    if (isInTransition())
        advanceFade(seconds);
    _scheduler.step(seconds);

    // Nodes go before textures, since a texture still held by a node counts as used.
    RefCounted::releaseKept();
    if (std::exchange(_sceneRetired, false))
        TextureCache::getInstance().removeUnused();
}

void Director::draw(Renderer& renderer) {
    if (Scene* shown = _outgoing ? _outgoing : _scene)
        shown->visit(renderer, {renderer.view()});
    if (isInTransition()) {
        // Rises from 0 to 1 at half time and falls again: in a fade of 2 seconds, 0.5 left gives
        // 0.5.
        const float cover = 1 - std::abs(2 * _fadeLeft / _fade.seconds - 1);
        renderer.fillRect(renderer.view(), {{}, _frameSize}, withAlpha(_fade.color, toChannel(255 * cover)));
    }
}

void Director::shutDown() {
    _input.setScene(nullptr);
    retire(_outgoing);
    retire(_scene);
    _fadeLeft = 0;
    _scheduler.clear();
    RefCounted::releaseKept();
    TextureCache::getInstance().removeUnused();
}

void Director::retire(Ref<Scene>& scene) {
    if (!scene)
        return;
    // Keeps the scene alive past the last reference, as its own code may have asked for the
    // change.
    scene->keepUntilStepEnds();
    scene->setRunning(false);
    scene->discard();
    scene = nullptr;
    _sceneRetired = true;
}

void Director::advanceFade(float seconds) {
    _fadeLeft -= seconds;
    if (_fadeLeft <= _fade.seconds / 2)
        retire(_outgoing);
    if (!isInTransition())
        _input.setScene(_scene);
}

} // namespace engine
