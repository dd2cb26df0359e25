#pragma once

#include "gameplay/layers/LayerGameplayBase.h"
#include "screens/framework/LayerUITop.h"
#include "screens/framework/LayerUITopGems.h"

/// What the mountain scene and the cave scene have in common: a climb with the two bars over it, and the music.
class SceneClimb : public brv::BRVNodeLayer,
                   public LayerGameplayBaseDelegate,
                   public LayerUITopDelegate,
                   public LayerUITopGemsDelegate {
public:
    void onGameplayUpdateMeters(int meters) override { _topBar->updateMeters(meters); }
    void onGameplayUpdateGems(int gems, engine::Vec2 from) override { _gemsBar->updateGems(gems, from); }
    void onGameplayStart(bool showMenu) override;
    void onGameplayInput() override;
    void onGameplayDeath() override;

protected:
    enum ZOrder { kGameplayZ, kMenuZ, kTopBarZ, kScreenZ, kGemsBarZ };

    /// Lays the scene out, with both bars hidden.
    void prepareBars();
    /// Prepares the climb, which is a child already.
    void startClimb(LayerGameplayBase* climb);
    void setBarButtonsEnabled(bool enabled);

    LayerUITop* _topBar = nullptr;
    LayerUITopGems* _gemsBar = nullptr;
};
