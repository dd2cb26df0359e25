#pragma once

#include "gameplay/layers/LayerGameplayBase.h"

/// The ways out of a cave.
class LayerGameplayDungeonDelegate {
public:
    /// `clearDungeon` closes the cave for good.
    virtual void onGameplayGoMenu(bool showAd, bool clearDungeon) = 0;
    virtual void onGameplayGoCustomize() = 0;

protected:
    ~LayerGameplayDungeonDelegate() = default;
};

/// A climb in a cave: no tutorial and no checkpoints, and a special box at the top.
class LayerGameplayDungeon final : public LayerGameplayBase {
public:
    void setDungeonDelegate(LayerGameplayDungeonDelegate* delegate) { _dungeonDelegate = delegate; }
    LayerGameplayDungeonDelegate* getDungeonDelegate() const { return _dungeonDelegate; }

    void prepare() override;

private:
    void onLoadComplete(bool onGround) override;
    void onInput() override;
    void onGrab(ObjectGameplayRock* rock) override;
    void event_level_fail() override;

    void showMountainTransitBegin();

    LayerGameplayDungeonDelegate* _dungeonDelegate = nullptr;
};
