#pragma once

#include "app/SceneClimb.h"
#include "screens/framework/Rewards.h"
#include "screens/menu/LayerUIMenu.h"
#include "toolkit/widgets/BRVInputKeyboard.h"

class LayerGameplayMain;
class LayerUIFullScreenGameOver;
class LayerUIPopupQuests;

/// One run on a mountain, with the menu before it and every screen that can be opened between runs.
class SceneMain final : public SceneClimb, public brv::BRVInputKeyboard, public LayerUIMenuDelegate {
public:
    void prepare();

    void onGameplayUpdateScore(int score) override { _topBar->updateScore(score); }
    void onGameplayUpdateGems(int gems, engine::Vec2 from) override;
    void onGameplayStart(bool showMenu) override;
    void onGameplayDeath() override;
    void onGameplayEnd() override;
    void onGameplayInput() override;
    void onGameplayMountainComplete() override { _topBar->setVisibleScore(false, /*instant=*/false); }

    void onMenuShowQuests() override;
    void onMenuShowProgress() override;
    void onMenuShowCustomize() override;
    /// `first` is false for the second chest, which a video earns.
    void onMenuShowGift(bool first) override;
    void onMenuShowDungeons() override;
    void onMenuShowShop() override;

    void onUIShowSettings() override;
    void onUIShowShop() override { onMenuShowShop(); }

    /// The bars take no touches while a screen is open.
    void onUIOpen() { setBarButtonsEnabled(false); }
    void onUIClose() { setBarButtonsEnabled(true); }

private:
    /// Opens a screen, prepared with the arguments, that its back action closes.
    template <class Screen, class... Args>
    Screen* open(Args... arguments);
    template <class Screen>
    void close(Screen* screen);

    /// After each change that it makes, a fresh one takes its place.
    LayerUIPopupQuests* openQuests();
    GemsCallback gemBooking();
    void showGameOver();
    void showNewItem();

    LayerGameplayMain* _climb = nullptr;
    engine::Weak<LayerUIMenu> _menu;
    LayerUIFullScreenGameOver* _gameOver = nullptr;
};
