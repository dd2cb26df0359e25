#pragma once

#include "gameplay/map/MapRecords.h"

#include <optional>

/// The file in which a wall is kept between runs, with its checkpoints and what is left of its gems. It holds lengths
/// in metres, so a map keeps its proportions on another screen.
class MapFile {
public:
    static MapFile ofMountain(int mountainIndex);
    static MapFile ofCave();

    bool isCave() const { return !_mountainIndex; }
    /// In the writable folder.
    std::string name() const;
    /// What the file is scrambled with.
    std::string key() const;

    /// The stored wall; in place of a missing or unusable one, the first mountain has the tutorial's. A wall that is
    /// returned can be climbed to the top. Nothing means that one must be generated.
    std::optional<MapContent> read() const;
    void write(MapContent content) const;
    void remove() const;

private:
    explicit MapFile(std::optional<int> mountainIndex) : _mountainIndex(mountainIndex) {}

    std::optional<int> _mountainIndex;
};
