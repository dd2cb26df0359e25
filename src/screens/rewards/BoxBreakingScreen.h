#pragma once

#include "engine/skeleton/SkeletonNode.h"
#include "screens/framework/LayerUIFullScreen.h"

/// What the parcel and the special box have in common: five taps break the box, its prize comes out in a cell, and
/// the play, share and customize buttons follow. A subclass brings the box and decides the prize.
class BoxBreakingScreen : public LayerUIFullScreen {
public:
    void buttonPressTap();
    virtual void buttonPressPlay() = 0;
    void buttonPressShare();
    virtual void buttonPressCustomize();

    void setOnPlay(engine::Callback<> function) { _on_play = std::move(function); }
    engine::Callback<> getOnPlay() const { return _on_play; }
    void setOnCustomize(engine::Callback<> function) { _on_customize = std::move(function); }
    engine::Callback<> getOnCustomize() const { return _on_customize; }

protected:
    enum class Origin { AirPost, Cave };

    explicit BoxBreakingScreen(Origin origin) : _from_cave(origin == Origin::Cave) {}

    /// Builds the page's frame, on which a tap anywhere is a tap on the box.
    void prepareFrame();
    /// Unlocks a skin part as the prize, and saves.
    void unlockPrize();
    /// Gives the box time to arrive, then asks for taps.
    void awaitBox();

    virtual void askForTaps();
    /// Runs as the title, at a position in world space, and the buttons come in.
    virtual void onPrizeAnnounced(engine::Vec2 /*title*/) {}

    engine::SkeletonNode* _box = nullptr;
    /// What asks for the taps, and goes when the box breaks.
    std::vector<engine::Node*> _prompts;
    // The prize: a part of the skin of that name, or else gems.
    std::string _part;
    std::string _name;
    int _gems = 0;
    engine::Callback<> _on_play;

private:
    void flash();
    void prepareItem();
    void addCell();
    void addBeams();
    void announcePrize();

    const bool _from_cave;
    bool _accepts_taps = false;
    int _taps = 0;
    engine::Callback<> _on_customize;
};
