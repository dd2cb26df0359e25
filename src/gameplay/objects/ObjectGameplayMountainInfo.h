#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <array>

/// The card with a mountain's name. It fills its parent, which it must have before it is prepared.
class ObjectGameplayMountainInfo : public engine::Node {
public:
    /// For the summit: "COMPLETED", and a hint to tap.
    void prepare(int meters, const std::string& name);
    /// For the first look at a mountain: its height.
    void preparePreview(int meters, const std::string& name);

    /// Fades the card out and removes it.
    void destroy();

private:
    void initLabels(const std::string& name, const std::string& subtitle);
    std::array<engine::Sprite*, 2> initDashes();

    engine::Label* _title = nullptr;
    engine::Label* _subtitle = nullptr;
};
