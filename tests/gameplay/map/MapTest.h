#pragma once

#include "game_state/GameData.h"
#include "gameplay/map/LayerGameplayBaseMap.h"
#include "gameplay/objects/Metre.h"
#include "support/EngineTest.h"
#include "support/StoredFiles.h"
#include "support/Walls.h"

/// The map layer without a game on top, with what a playing layer would call laid open.
class BareMap : public LayerGameplayBaseMap {
public:
    using LayerGameplayBaseMap::calculateCamera;
    using LayerGameplayBaseMap::calculateOptimizations;
    using LayerGameplayBaseMap::getParrot;
    using LayerGameplayBaseMap::save;

    /// What `onLoadComplete` was told, once it has run.
    std::optional<bool> groundStart;

private:
    void onLoadComplete(bool onGround) override { groundStart = onGround; }
};

class MapTest : public test::EngineTest {
protected:
    explicit MapTest(const test::HarnessOptions& options = {}) : EngineTest(options) { GameData::load(); }

    /// Leaves the present map, if any.
    BareMap* open(const MapFile& file) {
        scene()->removeAllChildren();
        map = scene()->add<BareMap>();
        map->setMapFile(file);
        map->prepare();
        return map;
    }

    BareMap* openMountain(int index) {
        GameData::mountains.mountain_index = index;
        return open(MapFile::ofMountain(index));
    }

    /// Rocks at x = 2, every two metres from 2 up to `metres`.
    static MapContent ladder(int metres) {
        MapContent content;
        for (int y = 2; y <= metres; y += 2)
            content.rocks.push_back(test::rockAt(2, static_cast<float>(y)));
        content.rocks.back().rock_final = 1;
        return content;
    }

    BareMap* map = nullptr;
};
