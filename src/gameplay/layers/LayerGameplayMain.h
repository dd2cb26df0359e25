#pragma once

#include "gameplay/layers/LayerGameplayBase.h"

class ObjectGameplayMountainInfo;
class ObjectGameplaySky;
class ObjectGameplayTutorial;

/// A climb on the chain of mountains: adds the fly-over, the tutorial, checkpoint marks and the summit's ceremony.
class LayerGameplayMain final : public LayerGameplayBase {
public:
    void prepare() override;
    /// Runs only during the tutorial, to stop the hand over the next rock.
    void update(float seconds) override;

private:
    void onLoadComplete(bool onGround) override;
    void onInput() override;
    void onGrab(ObjectGameplayRock* rock) override;

    void invitePlayer();
    void showMountainPreview();
    void descendToStart(engine::Vec2 peak);
    void addSky();

    void setTutorial(bool on);
    const ObjectGameplayRock* nextRockOnPath() const;
    void showTutorialPrompt();

    void markCheckpoint(ObjectGameplayRock* rock);
    void showMetersLeftSmall(int meters);

    void showMountainTransitBegin();
    void completeMountain();
    void callParrotToFlag();
    void offerChest(const std::string& mountainName);
    void showSummitCard(const std::string& mountainName);
    void showMountainTransitEnd();
    void jumpToNextMountain();

    engine::Weak<ObjectGameplaySky> _sky;
    engine::Weak<ObjectGameplayTutorial> _tutorialPrompt;
    engine::Weak<ObjectGameplayMountainInfo> _summitCard;
};
