/*
 * Plays the game from outside, as a player would: each step passes time until something shows on
 * the screen, then touches it. The launch methods build on each other, and each save edit is
 * handed down to `start`, which has to write it before the application loads its data. The waiting
 * methods all go through `await`, and `require` turns a step that did not come off into an
 * exception that lists the texts on the screen.
 */
#include "support/Game.h"

#include "app/SceneMain.h"
#include "desktop/Services.h"
#include "engine/core/Json.h"
#include "game_state/Navigator.h"
#include "game_state/ProductSettings.h"
#include "gameplay/layers/LayerGameplayRevive.h"
#include "gameplay/map/LayerGameplayLoading.h"
#include "screens/game_over/LayerUIFullScreenGameOver.h"
#include "screens/game_over/LayerUIFullScreenGameOverDungeon.h"
#include "toolkit/core/BRVJSON.h"

#include <stdexcept>

using namespace engine;

namespace test {

Game::Services::Services() {
    desktop::installServices(ProductSettings::current());
}

Game::Game(const HarnessOptions& options) : Harness(options) {}

void Game::start(const SaveEdit& edit) {
    // The edit works on loaded data and is written back before the application starts, so the game
    // finds it in its own save file. Without an edit, nothing is loaded or written here.
    if (edit) {
        GameData::load();
        edit();
        GameData::save();
    }
    require(application.start(), "the application to start");
}

void Game::launch(const SaveEdit& edit) {
    start(edit);
    awaitNode<SceneMain>();
    awaitScene();
}

void Game::launchToMenu(const SaveEdit& edit) {
    launch([&edit] {
        // Set before the caller's edit, so that the edit can still turn the tutorial on again.
        GameData::general.tutorial = false;
        if (edit)
            edit();
        // Comes after the edit, which may pick another mountain as `travelTo` does; set earlier,
        // the flag could land on the wrong one.
        GameData::getCurrentMountain().ground_showed = true;
    });
    awaitNode<LayerUIMenu>();
    advance(1);
}

void Game::playToGameOver(int grabs) {
    require(climber.grabNext(grabs, TestClimber::Timing::Early), "the grabs");
    require(climber.miss(), "a miss");
    // The revive is not offered after every fall, so it is looked for and not waited for. The
    // label tells when the offer can be declined; the tap itself goes to a fixed point of the
    // frame.
    if (find<LayerGameplayRevive>()) {
        awaitText("NO THANKS");
        tap(director().getFrameSize().at(0.5f, 0.15f));
    }
    await([] { return find<LayerUIFullScreenGameOver>() || find<LayerUIFullScreenGameOverDungeon>(); },
          "the game over");
    advance(2.5f);
}

void Game::awaitScene() {
    // The condition is checked before any time passes, so a change of scene that has not begun yet
    // counts as over. Let some time pass after the tap that causes it, as `tapPicture` does.
    await([] { return !director().isInTransition() && !find<LayerGameplayLoading>(); }, "the scene");
}

void Game::enterCave() {
    Navigator::current().enterCaveScene();
    awaitScene();
}

void Game::await(const std::function<bool()>& condition, const std::string& what, float limit) {
    require(advanceUntil(condition, limit), what);
}

Sprite* Game::awaitPicture(std::string_view part) {
    await([part] { return findPicture(part) != nullptr; }, std::string(part));
    return findPicture(part);
}

Label* Game::awaitText(std::string_view text) {
    await([text] { return findText(text) != nullptr; }, std::string(text));
    return findText(text);
}

// Does not wait for the picture: it throws if none is visible now. The sprite is not used after
// the tap, since the time that passes may remove it.
void Game::tapPicture(std::string_view part, float settle) {
    const Sprite* picture = findPicture(part);
    require(picture != nullptr, std::string(part));
    tap(picture);
    advance(settle);
}

void Game::knock(int times, float pause) {
    for (int i = 0; i < times; ++i) {
        climber.tapScreen();
        advance(pause);
    }
}

// Reads the file anew, so a change that the game has made in memory but not yet saved does not
// show. A flag comes back as 0 or 1; any other value has to be an integer.
int Game::saved(const char* section, const char* name) {
    brv::BRVJSON file;
    file.setJSONEncryptionLock(ProductSettings::current().saveKey);
    file.prepareRW(GameData::kSaveFile);
    const rapidjson::Value* members = json::findObject(file.getJSONDocument(), section);
    require(members && members->HasMember(name), std::string(name) + " in the save");
    const rapidjson::Value& value = (*members)[name];
    return value.IsBool() ? value.GetBool() : value.GetInt();
}

std::vector<std::string> Game::missingAssets() const {
    std::vector<std::string> lines;
    // The phrases have to match the wording of the log messages: if a message is reworded, its
    // missing assets go unnoticed. A line that holds two of the phrases is listed twice.
    for (const std::string& line : logLines)
        for (const char* complaint :
             {"Cannot load the", "Cannot decode the", "sound file path wrong", "failed to load"})
            if (line.find(complaint) != std::string::npos)
                lines.push_back(line);
    return lines;
}

void Game::require(bool done, const std::string& what) {
    if (done)
        return;
    std::string message = "expected " + what + "; the screen reads:";
    for (const std::string& text : textsOf())
        message += " [" + text + "]";
    throw std::runtime_error(message);
}

} // namespace test
