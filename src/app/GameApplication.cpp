/*
 * Takes the game from launch to its first scene, and later handles pausing, resuming and the
 * screens asked for through Navigator. start sets up storage keys, files, the publisher kit,
 * sounds and skeletons, then shows the splash. loadState follows once the splash has called back
 * and the kit is ready: it loads the saved state and enters the main scene, by way of the consent
 * view if the kit wants one. _stateLoaded tells enterBackground whether there is a state to save.
 */
#include "app/GameApplication.h"

#include "app/GDPRView.h"
#include "app/KitSetup.h"
#include "app/SceneDungeon.h"
#include "app/SceneMain.h"
#include "app/SceneSplash.h"
#include "app/Scenes.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/services/GamesService.h"
#include "game_state/ConfigManager.h"
#include "game_state/GameData.h"
#include "game_state/GameUtil.h"
#include "game_state/ProductSettings.h"
#include "publisher_kit/Orvix.h"
#include "screens/framework/Music.h"
#include "screens/menu/LayerUIFullScreenRate.h"
#include "toolkit/core/BRVLog.h"
#include "toolkit/core/BRVTimeTracker.h"
#include "toolkit/core/BRVUserData.h"
#include "toolkit/core/Device.h"
#include "toolkit/core/StorageKeys.h"
#include "toolkit/core/ZOrder.h"
#include "toolkit/media/BRVSound.h"
#include "toolkit/media/BRVSpineCache.h"

using namespace engine;

namespace {

constexpr float kSplashSeconds = 1;

// start calls this before it uses BRVUserData, so that stored data is looked up under these keys.
void handKeysToToolkit() {
    const ProductSettings& settings = ProductSettings::current();
    brv::setStorageKeys({.defaultKey = settings.defaultStorageKey,
                         .fileKeys = {{"user_data", settings.userDataKey}, {"item_data", settings.itemDataKey}}});
}

// The stored flag defaults to false, so a player who has never signed in does not even start the
// games service.
void signInAgain() {
    if (!brv::BRVUserData::getInstance().getBool(GameUtil::kSignedInKey, false))
        return;
    games_service::init();
    games_service::signIn(true);
}

void applySoundSwitches() {
    brv::BRVSound::getInstance().setSFXEnabled(GameData::general.sound);
    brv::BRVSound::getInstance().setMusicEnabled(GameData::general.music);
}

void preloadSounds() {
    brv::BRVSound& sound = brv::BRVSound::getInstance();
    if (files::exists("files/reference"))
        sound.preloadSoundDir("files/sounds");
    else
        log("No sounds are loaded: files/reference, which marks their place, is missing.");
    // At launch this still sees the switches as they were before GameData::load, which is why
    // loadState applies them again.
    applySoundSwitches();
    sound.setGlobalMusicFadeTime(kMusicFadeSeconds);
}

void preloadSkeletons() {
    brv::BRVSpineCache& cache = brv::BRVSpineCache::getInstance();
    // The two loops differ in the binary flag, so a new skeleton belongs in the one that suits its
    // file format.
    for (const char* name :
         {"animation_ground_0", "animation_ground_6", "animation_ground_7", "animation_ground_8", "animation_new_item",
          "animation_parrot", "animation_player", "animation_rock_ceckpoint", "animation_rock_gem", "Baloon_crate",
          "checkpoint", "clock_icon", "dungeon_box", "free_gift", "perfect", "soda", "soda_blast", "special_box_tab"})
        cache.preloadSpine(name, /*binary=*/false);
    for (const char* name : {"mountain_chest", "mountain_chest_explosion"})
        cache.preloadSpine(name, /*binary=*/true);
}

void load_scene() {
    enterScene<SceneMain>();
}

} // namespace

GameApplication::~GameApplication() {
    // Navigator must not keep a pointer to an application that is gone.
    Navigator::install(nullptr);
}

bool GameApplication::start() {
    Navigator::install(this);
    handKeysToToolkit();
    // The preloads below name their files by relative paths, so the search paths have to be in
    // place first.
    files::setSearchPaths(brv::getSearchPaths(true));
    brv::BRVLog::getInstance().setLogEnabled(false);
    brv::BRVUserData::getInstance().setAutoSave(true);

    ConfigManager::getInstance().getLocalData();
    orvixInitForVantorra();
    signInAgain();
    preloadSounds();
    preloadSkeletons();
    configureTime();

    // The calls are nested so that loadState waits for both the splash's callback and the kit.
    // Until then enterBackground saves nothing.
    stageLayer<SceneSplash>({})->prepare(kSplashSeconds,
                                         [this] { Orvix::runWhenInitialized([this] { loadState(); }); });
    return true;
}

void GameApplication::loadState() {
    log("Orvix: running load_scene");
    log("Orvix: running ConfigManager::getInstance().getOnlineData()");
    // First, since loading the state reads the tuning values.
    ConfigManager::getInstance().getOnlineData();
    GameData::load();
    // Set only after the load has returned; from here on, going to the background writes the
    // state.
    _stateLoaded = true;
    applySoundSwitches();

    if (Orvix::shouldShowGdprPopup())
        GDPRView::openGDPRView(Director::getInstance().getRunningScene(), load_scene);
    else
        load_scene();
}

void GameApplication::enterBackground() {
    if (_stateLoaded)
        GameData::save();
    brv::BRVSound::getInstance().pause();
    Director::getInstance().stopAnimation();
}

void GameApplication::enterForeground() {
    configureTime();
    brv::BRVSound::getInstance().resume();
    Director::getInstance().startAnimation();
}

// Runs at launch and on each return to the foreground. A stamp of zero marks a timer that was
// never started, so only those get the present time and running timers keep theirs.
void GameApplication::configureTime() {
    for (int* stamp : {&GameData::quests.wave_stamp, &GameData::items.new_item_stamp, &GameData::dungeon.key_stamp,
                       &GameData::dungeon.dungeon_stamp})
        if (*stamp == 0)
            *stamp = GameUtil::getUnsynchedTime();

    // This stamp uses the tracker's time, so it is set in the sync callback. The test for zero is
    // made there too, on the value of that moment.
    brv::BRVTimeTracker::getInstance().sync([] {
        if (GameData::general.free_gift_stamp == 0)
            GameData::general.free_gift_stamp = static_cast<int>(brv::BRVTimeTracker::getInstance().getCurrentTime());
    });
}

void GameApplication::openRateScreen() {
    // With no running scene there is nothing to hold the screen, and the request is dropped.
    if (Scene* scene = Director::getInstance().getRunningScene())
        scene->add<LayerUIFullScreenRate>(brv::kTopmost)->show();
}

void GameApplication::openConsentView() {
    // No callback is given: here the view lies over a scene that simply goes on once the view is
    // removed.
    GDPRView::openGDPRView(Director::getInstance().getRunningScene(), nullptr);
}

void GameApplication::enterCaveScene() {
    enterScene<SceneDungeon>();
}
