#pragma once

#include "screens/game_over/LayerUIFullScreenGameOver.h"
#include "support/SaveEdits.h"
#include "support/ScreenTest.h"
#include "toolkit/core/Device.h"

namespace test {

/// A game-over screen on its own, for a player who has fallen before and has nothing on offer yet.
class GameOverTest : public ScreenTest {
protected:
    explicit GameOverTest(const HarnessOptions& options = {}) : ScreenTest(options) {
        kit.start(*this);
        kit.videoAvailable = false;
        leaveNothingOnOffer();
    }

    /// Books gems as the scene does, and notes every other request.
    void openScreen(int score = 0) {
        screen = scene()->add<LayerUIFullScreenGameOver>();
        screen->prepare(score, /*questProgressStart=*/0);
        screen->setOnGainGems([this](int gems, const engine::Vec2&) {
            GameData::general.gems += gems;
            screen->resetPostage();
        });
        screen->setOnRestart([this] { requests.emplace_back("restart"); });
        screen->setOnNoMoney([this] { requests.emplace_back("shop"); });
        screen->setOnShowDungeon([this] { requests.emplace_back("cave"); });
        screen->setOnShowGift([this] { requests.emplace_back("chest"); });
        screen->setOnShowQuests([this] { requests.emplace_back("quests"); });
        screen->setOnShowNewItem([this] { requests.emplace_back("new item"); });
        advance(1.5f);
    }

    /// Takes the screen away under a stalled video, which then pays.
    void payAfterClosing() {
        ASSERT_EQ(kit.videosShown, 1);
        screen->destroy();
        step();
        kit.finish(ScriptedAds::Outcome::Pays);
        advance(0.1f);
    }

    /// Whether any of the node lies within the frame.
    static bool isInView(const engine::Node* node) {
        const engine::Rect box = node->getNodeToWorld().bounds({{}, node->getContentSize()});
        return box.intersects({{}, brv::getDeviceSize()});
    }

    LayerUIFullScreenGameOver* screen = nullptr;
    std::vector<std::string> requests;
};

} // namespace test
