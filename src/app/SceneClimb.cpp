/*
 * Holds what the climbing scenes share: the two bars, the start of a climb and the change between
 * menu and climb music. A derived scene calls prepareBars first, then adds its climb and passes it
 * to startClimb. After that the climb reports back through the delegate methods, which update the
 * bars and the music.
 */
#include "app/SceneClimb.h"

#include "game_state/GameUtil.h"
#include "screens/framework/Music.h"
#include "screens/framework/Quests.h"
#include "toolkit/core/Device.h"
#include "toolkit/media/BRVSound.h"

namespace {

constexpr const char* kMenuMusic = "msc_menu";
constexpr const char* kClimbMusic = "msc_game";

// The fade time belongs to the shared sound object, so it is set anew before each change of music
// here.
brv::BRVSound& withQuickFades() {
    brv::BRVSound& sound = brv::BRVSound::getInstance();
    sound.setGlobalMusicFadeTime(kMusicFadeSeconds);
    return sound;
}

void switchMusic(const char* from, const char* to) {
    brv::BRVSound& sound = withQuickFades();
    sound.killMusic(from);
    sound.playMusic(to);
}

} // namespace

void SceneClimb::prepareBars() {
    prepare(brv::getDeviceSize());

    _topBar = add<LayerUITop>(kTopBarZ);
    _topBar->setDelegate(this);
    _topBar->prepare();
    _topBar->setVisibleIndicator(false, /*instant=*/true);
    _topBar->setVisibleScore(false, /*instant=*/true);
    _topBar->setVisibleSettings(false, /*instant=*/true);

    _gemsBar = add<LayerUITopGems>(kGemsBarZ);
    _gemsBar->setDelegate(this);
    _gemsBar->prepare();
    _gemsBar->updateGems(0, {});
    _gemsBar->setVisibleGems(false, /*instant=*/true);
}

void SceneClimb::startClimb(LayerGameplayBase* climb) {
    // The delegate is set before prepare, so that reports made during it arrive; they use the
    // bars, which must exist by then.
    climb->setBaseDelegate(this);
    climb->prepare();
    GameUtil::showBanner();
    startNextWaveIfDue();
}

void SceneClimb::setBarButtonsEnabled(bool enabled) {
    _topBar->setButtonsEnabled(enabled);
    _gemsBar->setButtonsEnabled(enabled);
}

void SceneClimb::onGameplayStart(bool /*showMenu*/) {
    withQuickFades().playMusic(kMenuMusic);
}

void SceneClimb::onGameplayInput() {
    switchMusic(kMenuMusic, kClimbMusic);
    // The first input marks the real start, so the bars now come in with an animation instead of
    // at once.
    _topBar->setVisibleIndicator(true, /*instant=*/false);
    _gemsBar->setVisibleGems(true, /*instant=*/false);
}

void SceneClimb::onGameplayDeath() {
    switchMusic(kClimbMusic, kMenuMusic);
}
