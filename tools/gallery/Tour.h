#pragma once

#include "support/Game.h"

namespace gallery {

/// A fresh install of the game, with a camera.
class Stage : public test::Game {
public:
    Stage(engine::Size frame, std::string pathPrefix);

    /// Writes the present frame as "TOUR_name.png".
    virtual void shoot(const std::string& name);
    void shootAfter(float seconds, const std::string& name);

private:
    std::string _pathPrefix;
};

/// A walk through some of the game's screens. Defining one at namespace scope adds it to the gallery, which runs it in
/// a process of its own at each screen size.
struct Tour {
    enum class Sizes { All, First };

    Tour(std::string tourName, std::function<void(Stage&)> steps, Sizes wantedSizes = Sizes::All);

    static std::vector<const Tour*>& all();

    std::string name;
    std::function<void(Stage&)> walk;
    Sizes sizes;
};

} // namespace gallery
