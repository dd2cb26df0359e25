#pragma once

#include "gameplay/map/CulledList.h"
#include "gameplay/map/MapRecords.h"
#include "gameplay/objects/Metre.h"

#include <algorithm>

/// The space that a new object would take, and what is in it. A wall grows from the bottom up, so only its newest
/// objects need looking at: the cost of a test does not depend on the wall's height.
class Neighbourhood {
public:
    Neighbourhood(engine::Vec2 centre, float side)
        : _square{centre - engine::Vec2{side, side} / 2, {side, side}},
          _floor(centre.y - kCheckpointInterval * metre()) {}

    /// Whether an object that passes the test is in the way.
    template <class T, class Test>
    bool holds(const CulledList<T>& objects, Test test) const {
        const auto& list = objects.active();
        return std::any_of(list.begin() + firstNear(list), list.end(),
                           [&](const T* object) { return test(object) && touches(object); });
    }

    /// Removes those objects for good.
    template <class T, class Test>
    void clear(CulledList<T>& objects, Test test) const {
        objects.removeIf([&](const T* object) { return test(object) && touches(object); },
                         static_cast<std::size_t>(firstNear(objects.active())));
    }

    static bool any(const engine::Node*) { return true; }

private:
    bool touches(const engine::Node* object) const { return object->getBoundingBox().intersects(_square); }

    template <class List>
    std::ptrdiff_t firstNear(const List& list) const {
        const auto isFarBelow = [this](const engine::Node* object) { return object->getPosition().y < _floor; };
        return list.rend() - std::find_if(list.rbegin(), list.rend(), isFarBelow);
    }

    engine::Rect _square;
    float _floor;
};
