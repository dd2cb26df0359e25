#pragma once

#include "app/GameApplication.h"
#include "game_state/GameData.h"
#include "support/Finders.h"
#include "support/ScriptedAds.h"
#include "support/TestClimber.h"

namespace test {

/// The whole game under the harness, with the desktop's services and scripted videos. The tests, the gallery and the
/// benchmarks all drive it. A step that does not come off throws, saying what was on the screen.
class Game : public Harness {
public:
    using SaveEdit = std::function<void()>;

    explicit Game(const HarnessOptions& options = {});

    /// Starts the program, which leaves it on the splash. `edit` changes `GameData` in the save that it will load.
    virtual void start(const SaveEdit& edit = nullptr);
    /// The same, and waits until the first mountain scene has faded in.
    void launch(const SaveEdit& edit = nullptr);
    /// Launches as a player who is past the tutorial and has been on this mountain before, and waits for the menu.
    void launchToMenu(const SaveEdit& edit = nullptr);

    /// Scores with `grabs` plain grabs, falls, declines any revive, and waits until the game over has settled.
    void playToGameOver(int grabs = 0);
    /// Waits until a change of scene, and the making of a new wall, are over.
    void awaitScene();
    /// Goes straight to the cave that `GameData` describes, and waits for it.
    void enterCave();

    void await(const std::function<bool()>& condition, const std::string& what, float limit = 30);
    /// Waits for the topmost picture whose path holds `part`.
    engine::Sprite* awaitPicture(std::string_view part);
    engine::Label* awaitText(std::string_view text);
    template <class T>
    T* awaitNode() {
        await([] { return find<T>() != nullptr; }, typeid(T).name());
        return find<T>();
    }

    /// Taps a picture that is on the screen now, and lets `settle` seconds pass.
    void tapPicture(std::string_view part, float settle = 0.6f);
    /// Taps the screen, as on a chest or a box, and lets `pause` seconds pass after each tap.
    void knock(int times, float pause = 0.1f);

    /// A number of the save file as it is on disk, such as `saved("general", "gems")`.
    static int saved(const char* section, const char* name);
    static int savedGems() { return saved("general", "gems"); }

    /// The lines of the log that tell of a picture, font, skeleton or sound that could not be had.
    std::vector<std::string> missingAssets() const;

    static LayerGameplayBase* climb() { return TestClimber::climb(); }
    /// Throws unless the step came off.
    static void require(bool done, const std::string& what);

private:
    /// Comes before `ads`, which replaces one of the services.
    struct Services {
        Services();
    } _services;

public:
    ScriptedAds ads;
    GameApplication application;
    TestClimber climber{*this};
};

} // namespace test
