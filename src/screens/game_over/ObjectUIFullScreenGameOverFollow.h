#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Sprite.h"

/// Offers gems for following the makers on a social network. It reports every press: paying once is up to the owner.
class ObjectUIFullScreenGameOverFollow : public engine::Sprite {
public:
    /// `network` is an index into `kSocialNetworks`.
    void prepare(int network);

    void setOnFollow(engine::Callback<int> function) { _on_follow = std::move(function); }
    engine::Callback<int> getOnFollow() const { return _on_follow; }

private:
    void addOffer();
    void addButton(int network);

    engine::Callback<int> _on_follow;
};
