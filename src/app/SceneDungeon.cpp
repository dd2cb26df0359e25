/*
 * Runs one climb in a cave and leads out of it, either to a fresh cave scene or to the main one.
 * prepare builds the bars and the climb; the climb then reports death, end or leaving through its
 * delegate methods. A restart is a whole new scene, so no state of the old run has to be reset.
 */
#include "app/SceneDungeon.h"

#include "app/SceneMain.h"
#include "app/Scenes.h"
#include "game_state/ADManager.h"
#include "game_state/GameData.h"
#include "screens/framework/Music.h"
#include "screens/game_over/LayerUIFullScreenGameOverDungeon.h"
#include "screens/menu/LayerUIFullScreenCustomize.h"

void SceneDungeon::prepare() {
    prepareBars();
    setBarButtonsEnabled(false);

    _climb = add<LayerGameplayDungeon>(kGameplayZ);
    _climb->setDungeonDelegate(this);
    startClimb(_climb);
}

void SceneDungeon::onGameplayDeath() {
    SceneClimb::onGameplayDeath();
    _topBar->setVisibleIndicator(false, /*instant=*/true);
    // Another death in the same scene keeps the game over screen that is already up.
    if (_gameOver)
        return;
    _gameOver = add<LayerUIFullScreenGameOverDungeon>(kScreenZ);
    _gameOver->prepare();
    _gameOver->setOnRestart([this] { onGameplayEnd(); });
    _gameOver->setOnLeave([this] { onGameplayGoMenu(/*showAd=*/false, /*clearDungeon=*/false); });
}

void SceneDungeon::onGameplayEnd() {
    GameData::save();
    // Blocks touches during the change of scene, so that a second tap cannot ask for another one.
    brv::setTouchBlocker(true);
    enterScene<SceneDungeon>();
}

void SceneDungeon::onGameplayGoMenu(bool showAd, bool clearDungeon) {
    stopMusic();
    if (showAd)
        ADManager::getInstance().showInterstitial(placements::kSpecialBoxPlayButton);
    // Saved only when the cave is closed here. Leaving from the game over screen passes false, so
    // the cave keeps its state.
    if (clearDungeon) {
        GameData::dungeon.state = GameData::DUNGEON::CLOSED;
        GameData::save();
    }
    brv::setTouchBlocker(true);
    enterScene<SceneMain>();
}

void SceneDungeon::onGameplayGoCustomize() {
    auto* screen = add<LayerUIFullScreenCustomize>(kScreenZ);
    screen->prepare();
    screen->setOnBack([this, screen] {
        // Dresses the climber in what was chosen before the screen goes and uncovers the climb.
        _climb->prepareSkin();
        screen->destroy();
    });
}
