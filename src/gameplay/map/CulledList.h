#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <vector>

/// The objects of one kind on a wall. Those near the climber are active, and children of the world node; the others
/// are parked outside the tree, where they cost neither drawing nor updates.
///
/// A new object counts as active, but enters the tree only with the next `cull` that finds it near. Most of a tall wall
/// is thus parked without ever having been among the world node's children.
template <class T>
class CulledList {
public:
    using List = std::vector<engine::Ref<T>>;

    explicit CulledList(engine::Node* world) : _world(world) {}

    /// In the order of arrival: an object that comes back from being parked goes to the end.
    const List& active() const { return _active; }
    const List& parked() const { return _parked; }

    template <class Kind = T>
    Kind* add(int zOrder) {
        Kind* object = engine::create<Kind>();
        _active.emplace_back(object);
        object->setLocalZOrder(zOrder);
        return object;
    }

    /// Removes for good the active objects that pass the test, of those from index `first` on.
    template <class Test>
    void removeIf(Test test, std::size_t first = 0) {
        takeOut(_active, first, test, [](T* object) { object->removeFromParent(); });
    }

    /// Forgets an active object for good, but leaves it in the tree, where it may still play its way out.
    void letGo(const T* object) {
        const auto isIt = [object](const T* each) { return each == object; };
        takeOut(_active, 0, isIt, [](T*) {});
    }

    /// Parks what has left the window, unless its top is below `floor`: that is removed for good. Brings back what the
    /// window touches again.
    void cull(const engine::Rect& window, float floor) {
        const auto isNear = [&](const T* object) { return object->getBoundingBox().intersects(window); };
        takeOut(_active, 0, std::not_fn(isNear), [&](T* object) {
            if (object->getBoundingBox().maxY() < floor) {
                object->removeFromParent();
            } else {
                object->detachFromParent();
                _parked.emplace_back(object);
            }
        });
        bringBackIf(isNear);
    }

    void bringBackAll() {
        bringBackIf([](const T*) { return true; });
    }

    void releaseParked() { _parked.clear(); }

private:
    /// Keeps the order, of what stays and of what is taken.
    template <class Test, class Take>
    static void takeOut(List& list, std::size_t first, Test test, Take take) {
        std::size_t kept = first;
        for (std::size_t index = first; index < list.size(); ++index) {
            if (test(list[index].get()))
                take(list[index].get());
            else
                std::swap(list[kept++], list[index]);
        }
        list.resize(kept);
    }

    template <class Test>
    void bringBackIf(Test test) {
        takeOut(_parked, 0, test, [this](T* object) { _active.emplace_back(object); });
        for (T* object : _active)
            if (!object->getParent())
                _world->addChild(object);
    }

    engine::Node* _world;
    List _active;
    List _parked;
};
