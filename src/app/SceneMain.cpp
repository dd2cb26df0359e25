/*
 * Runs the mountain climb together with its menu, its game over screen and the screens opened from
 * them. Events of the climb arrive through the gameplay methods, and taps through the menu and UI
 * ones. Screens are made by open, which tells the scene that a screen is up and installs a back
 * handler that ends in close. Gems won on a screen return through gemBooking or the quests handler
 * to onGameplayUpdateGems, so bar and game over screen stay in step.
 */
#include "app/SceneMain.h"

#include "app/Scenes.h"
#include "game_state/GameData.h"
#include "gameplay/layers/LayerGameplayMain.h"
#include "publisher_kit/Orvix.h"
#include "screens/game_over/LayerUIFullScreenGameOver.h"
#include "screens/menu/LayerUIFullScreenCustomize.h"
#include "screens/menu/LayerUIFullScreenProgress.h"
#include "screens/menu/LayerUIFullScreenSettings.h"
#include "screens/menu/LayerUIFullScreenShop.h"
#include "screens/menu/LayerUIPopupQuit.h"
#include "screens/rewards/LayerUIFullScreenGift.h"
#include "screens/rewards/LayerUIFullScreenNewItem.h"
#include "screens/rewards/LayerUIPopupDungeons.h"
#include "screens/rewards/LayerUIPopupQuests.h"

using namespace engine;

// Prepares the screen before it gets its handlers. The default back handler only closes it; a
// caller that needs more replaces the handler afterwards and then has to call close itself.
template <class Screen, class... Args>
Screen* SceneMain::open(Args... arguments) {
    auto* screen = add<Screen>(kScreenZ);
    screen->prepare(arguments...);
    screen->setOnBack([this, screen] { close(screen); });
    onUIOpen();
    return screen;
}

template <class Screen>
void SceneMain::close(Screen* screen) {
    onUIClose();
    screen->destroy();
}

void SceneMain::prepare() {
    // The bars come before the climb, since startClimb lets the climb report to them.
    prepareBars();
    BRVInputKeyboard::prepare(this);
    setOnKeyboardPressed([this](KeyCode key) {
        if (key == KeyCode::Back)
            open<LayerUIPopupQuit>();
    });

    _climb = add<LayerGameplayMain>(kGameplayZ);
    startClimb(_climb);
}

void SceneMain::onGameplayUpdateGems(int gems, Vec2 from) {
    // The bar is updated first; an open game over screen then resets its postage, as the gems have
    // changed.
    SceneClimb::onGameplayUpdateGems(gems, from);
    if (_gameOver)
        _gameOver->resetPostage();
}

void SceneMain::onGameplayStart(bool showMenu) {
    SceneClimb::onGameplayStart(showMenu);
    // A start without the menu needs only the music from the base class.
    if (!showMenu)
        return;
    if (!_menu) {
        _menu = add<LayerUIMenu>(kMenuZ);
        _menu->setDelegate(this);
        _menu->prepare(_climb->getMetersLeft());
    }
    _topBar->setVisibleSettings(true, /*instant=*/false);
    _gemsBar->setVisibleGems(true, /*instant=*/false);
}

void SceneMain::onGameplayInput() {
    SceneClimb::onGameplayInput();
    _climb->killAmbient(/*fade=*/true);
    if (_menu) {
        _menu->removeFromParent();
        Orvix::trackEvent("level_started", _climb->getMetersLeft());
    }
    setBarButtonsEnabled(false);
    _topBar->setVisibleScore(true, /*instant=*/false);
    _topBar->setVisibleSettings(false, /*instant=*/true);
}

void SceneMain::onGameplayDeath() {
    SceneClimb::onGameplayDeath();
    setBarButtonsEnabled(true);
    _topBar->showHighScore(_climb->getPlayerSetHighScore());
    // The game over screen is made once for the scene, so another death does not stack a second
    // one.
    if (!_gameOver)
        showGameOver();
}

void SceneMain::onGameplayEnd() {
    // Saved before the scene is replaced, since the next run is a new SceneMain.
    GameData::save();
    brv::setTouchBlocker(true);
    enterScene<SceneMain>();
}

void SceneMain::showGameOver() {
    _gameOver = add<LayerUIFullScreenGameOver>(kScreenZ);
    _gameOver->prepare(_climb->getPlayerScore(), _climb->getQuestProgressStart());
    _gameOver->setOnGainGems(gemBooking());
    _gameOver->setOnRestart([this] { onGameplayEnd(); });
    _gameOver->setOnNoMoney([this] { onUIShowShop(); });
    _gameOver->setOnShowDungeon([this] { onMenuShowDungeons(); });
    _gameOver->setOnShowGift([this] { onMenuShowGift(true); });
    _gameOver->setOnShowQuests([this] { onMenuShowQuests(); });
    _gameOver->setOnShowNewItem([this] { showNewItem(); });
}

// The game over screen is hidden while the parcel is open, so each way out has to call showAll.
// Only the game over screen leads here, so _gameOver is set.
void SceneMain::showNewItem() {
    _gameOver->hideAll();
    auto* parcel = open<LayerUIFullScreenNewItem>();
    // Takes away the default closing, which would leave the game over screen hidden. Play and
    // customize are the ways out.
    parcel->setOnBack(nullptr);
    parcel->setOnPlay([this, parcel] {
        _gameOver->showAll();
        close(parcel);
    });
    parcel->setOnCustomize([this, parcel] {
        _gameOver->showAll();
        // The next screen opens before the parcel goes. The parcel is destroyed directly, so
        // onUIClose waits until the customize screen closes.
        onMenuShowCustomize();
        parcel->destroy();
    });
}

void SceneMain::onMenuShowQuests() {
    openQuests();
}

// Returns the popup so that the handler below can set up its successor. After a reward the popup
// is replaced by a new one, not updated in place.
LayerUIPopupQuests* SceneMain::openQuests() {
    auto* popup = open<LayerUIPopupQuests>();
    popup->setOnGainGems([this, popup](int gems, Vec2 from) {
        onGameplayUpdateGems(gems, from);
        // The successor appears where the tapped popup was, so it is told to take no second tap.
        openQuests()->takeNoSecondTap();
        _climb->resetQuestProgressStart();
        if (_gameOver) {
            _gameOver->resetQuests();
            // Booking the gems above has already reset the postage, so this call has to come after
            // it.
            _gameOver->preservePostageSkip();
        }
        // Last, because this handler belongs to the popup that it destroys.
        popup->destroy();
    });
    return popup;
}

void SceneMain::onMenuShowProgress() {
    open<LayerUIFullScreenProgress>(_climb->getPlayerDistance());
}

void SceneMain::onMenuShowCustomize() {
    auto* screen = open<LayerUIFullScreenCustomize>();
    screen->setOnBack([this, screen] {
        _climb->prepareSkin();
        close(screen);
    });
}

// first is true when the game over screen opens the gift, and false for the screen that follows a
// doubling. The new screen opens before the old one is destroyed.
void SceneMain::onMenuShowGift(bool first) {
    auto* screen = open<LayerUIFullScreenGift>(first);
    screen->setOnGainGems(gemBooking());
    screen->setOnDouble([this, screen] {
        onMenuShowGift(false);
        screen->destroy();
    });
}

void SceneMain::onMenuShowDungeons() {
    auto* popup = open<LayerUIPopupDungeons>();
    popup->setOnChange([this, popup] {
        if (_gameOver)
            _gameOver->resetDungeon();
        // A change is shown by opening a fresh popup over the old one, which then goes without a
        // call of onUIClose.
        onMenuShowDungeons();
        popup->destroy();
    });
}

void SceneMain::onMenuShowShop() {
    open<LayerUIFullScreenShop>()->setOnGainGems(gemBooking());
}

void SceneMain::onUIShowSettings() {
    open<LayerUIFullScreenSettings>();
}

// The callback holds a plain pointer to the scene, so it must not outlive it. The screens that
// receive it here are children of the scene.
GemsCallback SceneMain::gemBooking() {
    return [this](int gems, Vec2 from) { onGameplayUpdateGems(gems, from); };
}
