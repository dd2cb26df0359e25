/*
 * Saves a stage's frames under a common path prefix, and keeps the list that each Tour joins when
 * constructed.
 */
#include "Tour.h"

namespace gallery {

Stage::Stage(engine::Size frame, std::string pathPrefix) : Game({.frame = frame}), _pathPrefix(std::move(pathPrefix)) {}

void Stage::shoot(const std::string& name) {
    const std::string path = _pathPrefix + name + ".png";
    require(screenshot().savePng(path), "to write " + path);
}

void Stage::shootAfter(float seconds, const std::string& name) {
    advance(seconds);
    shoot(name);
}

Tour::Tour(std::string tourName, std::function<void(Stage&)> steps, Sizes wantedSizes)
    : name(std::move(tourName)), walk(std::move(steps)), sizes(wantedSizes) {
    all().push_back(this);
}

std::vector<const Tour*>& Tour::all() {
    // Created on the first call, so tours defined in other files can register in whatever order
    // their files are initialized.
    static std::vector<const Tour*> tours;
    return tours;
}

} // namespace gallery
