#pragma once

#include "engine/scene/Director.h"

/// Every scene holds one layer, under this tag.
constexpr int kSceneLayerTag = 890;

/// Puts a new scene on stage, and returns its layer, not yet prepared.
template <class SceneLayer>
SceneLayer* stageLayer(engine::Fade fade) {
    auto* scene = engine::create<engine::Scene>();
    auto* layer = scene->add<SceneLayer>();
    layer->setTag(kSceneLayerTag);
    engine::Director::getInstance().replaceScene(scene, fade);
    return layer;
}

/// Fades through white to a new scene, which builds itself while the fade runs.
template <class SceneLayer>
void enterScene() {
    stageLayer<SceneLayer>({0.8f, engine::kWhite})->prepare();
}
