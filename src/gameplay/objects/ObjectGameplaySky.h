#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Sprite.h"

/// The sky round a summit: a sun, drifting clouds and, in the end, the next mountain.
class ObjectGameplaySky : public engine::Node {
public:
    /// Fills the parent.
    void prepare();
    /// Presents the next mountain, then calls the transit callback.
    void prepareNext(const std::string& name);

    void update(float seconds) override;

    void setOnTransit(engine::Callback<> function) { _on_transit = std::move(function); }
    engine::Callback<> getOnTransit() const { return _on_transit; }

private:
    void scatterClouds();
    void raiseNextPeak();
    void showDestination(const std::string& name);

    engine::Sprite* _background = nullptr;
    std::vector<engine::Sprite*> _clouds;
    engine::Callback<> _on_transit;
};
