#include "engine/core/RefCounted.h"

#include <vector>

namespace engine {

namespace {

std::vector<Ref<RefCounted>>& keptObjects() {
    static std::vector<Ref<RefCounted>> objects;
    return objects;
}

} // namespace

void RefCounted::keepUntilStepEnds() {
    keptObjects().emplace_back(this);
}

void RefCounted::releaseKept() {
    // One at a time, since a destructor may add to the list.
    auto& objects = keptObjects();
    while (!objects.empty()) {
        const Ref<RefCounted> last = std::move(objects.back());
        objects.pop_back();
    }
}

void RefCounted::release() {
    if (--_references == 0)
        delete this;
}

} // namespace engine
