#pragma once

#include "app/SceneClimb.h"
#include "gameplay/layers/LayerGameplayDungeon.h"

class LayerUIFullScreenGameOverDungeon;

/// One run in a cave. It has no menu and no score, and its bars take no touches.
class SceneDungeon final : public SceneClimb, public LayerGameplayDungeonDelegate {
public:
    void prepare();

    void onGameplayUpdateScore(int /*score*/) override {}
    void onGameplayDeath() override;
    void onGameplayEnd() override;
    void onGameplayMountainComplete() override {}

    void onGameplayGoMenu(bool showAd, bool clearDungeon) override;
    void onGameplayGoCustomize() override;

    void onUIShowSettings() override {}
    void onUIShowShop() override {}

private:
    LayerGameplayDungeon* _climb = nullptr;
    LayerUIFullScreenGameOverDungeon* _gameOver = nullptr;
};
