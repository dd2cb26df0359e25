#pragma once

#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace brv {

/// Holds a skeleton at its centre and takes its size, so that it can be placed and measured like a sprite.
class BRVNodeSpine : public engine::Sprite {
public:
    static BRVNodeSpine* create() { return engine::create<BRVNodeSpine>(); }

    /// The name and the form count only before the first `getSpine`.
    void setSpineName(std::string name) { _spineName = std::move(name); }
    std::string getSpineName() const { return _spineName; }
    void setSpineBinary(bool binary) { _binary = binary; }
    bool getSpineBinary() const { return _binary; }

    /// Builds the skeleton at the first call.
    engine::SkeletonNode* getSpine();

private:
    engine::SkeletonNode* _skeleton = nullptr;
    std::string _spineName;
    bool _binary = false;
};

} // namespace brv
