#pragma once

#include "screens/framework/ButtonRow.h"
#include "screens/framework/Rewards.h"
#include "screens/game_over/GameOverChoice.h"
#include "screens/game_over/GameOverScreen.h"

class ObjectUIFullScreenGameOverAds;
class ObjectUIFullScreenGameOverDungeon;
class ObjectUIFullScreenGameOverFollow;
class ObjectUIFullScreenGameOverGift;
class ObjectUIFullScreenGameOverPostage;
class ObjectUIFullScreenGameOverQuests;

/// The end of a mountain run. It chooses its parts once, and each brings in the next when its own entrance is over.
/// It stays while other screens open over it, and its owner tells it what they have changed.
class LayerUIFullScreenGameOver : public GameOverScreen {
public:
    using PARTS = GameOverPart;

    using GameOverScreen::prepare;
    /// `questProgressStart` is the current quest's progress when the run began.
    void prepare(int score, int questProgressStart);
    void animate() override;

    // Each builds its part on first use, then slides it in or out. With `forget` it builds nothing, and a panel that
    // slides out is gone for good.
    void showButtons(bool show);
    void showPostage(bool show);
    void showDungeon(bool show);
    void showQuests(bool show);
    void showGift(bool show, bool forget);
    void showAds(bool show, bool forget);
    void showFollow(bool show, bool forget);
    /// Flies the run's picture into the share button.
    void showShare(bool unused);

    void showAll() { showBuiltParts(true); }
    void hideAll() { showBuiltParts(false); }

    // Each rebuilds its panel, if there is one, from the saved state.
    void resetPostage();
    void resetDungeon();
    void resetQuests();
    /// Has the air post keep its way of speeding up through its next rebuild.
    void preservePostageSkip();

    void buttonPressRestart();
    void buttonPressLeaderboards();
    void buttonPressShare();
    void buttonPressRate();

    void setOnGainGems(GemsCallback function) { _on_gain_gems = std::move(function); }
    GemsCallback getOnGainGems() const { return _on_gain_gems; }
    void setOnRestart(engine::Callback<> function) { _on_restart = std::move(function); }
    engine::Callback<> getOnRestart() const { return _on_restart; }
    void setOnNoMoney(engine::Callback<> function) { _on_no_money = std::move(function); }
    engine::Callback<> getOnNoMoney() const { return _on_no_money; }
    void setOnShowDungeon(engine::Callback<> function) { _on_show_dungeon = std::move(function); }
    engine::Callback<> getOnShowDungeon() const { return _on_show_dungeon; }
    void setOnShowGift(engine::Callback<> function) { _on_show_gift = std::move(function); }
    engine::Callback<> getOnShowGift() const { return _on_show_gift; }
    void setOnShowQuests(engine::Callback<> function) { _on_show_quests = std::move(function); }
    engine::Callback<> getOnShowQuests() const { return _on_show_quests; }
    void setOnShowNewItem(engine::Callback<> function) { _on_show_new_item = std::move(function); }
    engine::Callback<> getOnShowNewItem() const { return _on_show_new_item; }

private:
    /// Where a panel's anchor lies, as shares of the content's height and of its own.
    struct Slot {
        float y;
        float anchorY;
    };
    static constexpr Slot kUpperSlot{0.52f, 0};
    static constexpr Slot kMiddleSlot{0.5f, 0.5f};
    static constexpr Slot kLowerSlot{0.48f, 1};

    void onExit() override;

    void showBuiltParts(bool show);
    void addButtons();

    float panelWidth() const;
    template <class Panel, class... Args>
    void addPanel(SlidingPanel<Panel>& holder, Slot slot, Args... prepareArguments);
    template <class Panel>
    void slideOffer(SlidingPanel<Panel>& offer, bool show, bool forget);

    void addPostage();
    void addDungeon();
    void addQuests();
    void addGift();
    void addAds();
    void addFollow();
    void offerVideo();
    void payForVideo();
    void payForFollow();

    ButtonRow _row;
    SlidingPart _buttons;
    SlidingPanel<ObjectUIFullScreenGameOverPostage> _postage;
    SlidingPanel<ObjectUIFullScreenGameOverDungeon> _dungeon;
    SlidingPanel<ObjectUIFullScreenGameOverGift> _gift;
    SlidingPanel<ObjectUIFullScreenGameOverQuests> _quests;
    SlidingPanel<ObjectUIFullScreenGameOverAds> _ads;
    SlidingPanel<ObjectUIFullScreenGameOverFollow> _follow;
    bool _quests_on_top = false;
    bool _follow_reward_due = false;
    int _quest_progress_start = 0;
    /// Still to come.
    std::deque<PARTS> _parts;

    GemsCallback _on_gain_gems;
    engine::Callback<> _on_restart;
    engine::Callback<> _on_no_money;
    engine::Callback<> _on_show_dungeon;
    engine::Callback<> _on_show_gift;
    engine::Callback<> _on_show_quests;
    engine::Callback<> _on_show_new_item;
};
