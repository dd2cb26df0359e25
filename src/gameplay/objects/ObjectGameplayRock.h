#pragma once

#include "engine/core/Callback.h"
#include "engine/skeleton/SkeletonNode.h"
#include "gameplay/objects/ObjectGameplayBase.h"

/// A hold for the climber. The `setRock` operations only record a fact; the `setAs` operations also show it.
class ObjectGameplayRock : public ObjectGameplayBase {
public:
    enum GemIndex : int { kNoGem, kGemWaiting, kGemTaken };

    void prepare(float width, char type, bool inCave);

    /// Also draws a new width for the rock.
    void setAsGem(bool taken);
    void setAsBroken();
    /// At 0 metres and on the final rock there is no mark, only the change of size.
    void setAsCheckpoint(int metres, bool animate);
    /// Celebrates a perfect grab. The rock must have a parent.
    void setAsPerfect();

    /// The number of its picture.
    void setRockType(int type) { _type = type; }
    int getRockType() const { return _type; }
    void setRockGemIndex(int index) { _gemIndex = index; }
    int getRockGemIndex() const { return _gemIndex; }
    /// Whether it is the summit's rock.
    void setRockFinal(bool final) { _final = final; }
    bool getRockFinal() const { return _final; }
    void setRockCheckpoint(bool checkpoint) { _checkpoint = checkpoint; }
    bool getRockCheckpoint() const { return _checkpoint; }
    void setRockBroken(bool broken) { _broken = broken; }
    bool getRockBroken() const { return _broken; }
    void setRockPerfect(bool perfect) { _perfect = perfect; }
    bool getRockPerfect() const { return _perfect; }
    /// 0 on the main path, -2 on a side branch.
    void setRockPath(int path) { _path = path; }
    int getRockPath() const { return _path; }
    /// Its height, in whole metres.
    void setRockDistance(int metres) { _distance = metres; }
    int getRockDistance() const { return _distance; }
    /// Whether its special grab sound has been played.
    void setRockSoundUsed(bool used) { _soundUsed = used; }
    bool getRockSoundUsed() const { return _soundUsed; }
    /// Whether it is the first of its map.
    void setRockFirst(bool first) { _first = first; }
    bool getRockFirst() const { return _first; }

    /// Runs when a checkpoint mark has appeared.
    void setOnCheckpoint(engine::Callback<> function) { _on_checkpoint = std::move(function); }
    engine::Callback<> getOnCheckpoint() const { return _on_checkpoint; }

private:
    void prepareAnimationCheckpoint();
    void prepareAnimationPerfect();
    engine::SkeletonNode* addAnimation(const std::string& name, float heightInRocks);
    void setPictures(const std::string& rock, const std::string& shadow);
    void showPerfectSign();

    engine::Sprite* _shadow = nullptr;
    engine::SkeletonNode* _checkpointAnimation = nullptr;
    engine::SkeletonNode* _perfectAnimation = nullptr;

    int _type = 0;
    int _gemIndex = kNoGem;
    int _path = 0;
    int _distance = 0;
    bool _final = false;
    bool _checkpoint = false;
    bool _broken = false;
    bool _perfect = false;
    bool _soundUsed = false;
    bool _first = false;
    engine::Callback<> _on_checkpoint;
};
