#pragma once

#include "screens/framework/LayerUIFullScreen.h"

class ObjectGameplayPlayer;
class ObjectUIFullScreenCustomizeCell;

namespace brv {
class BRVContainerScrollCollection;
}

/// The wardrobe: the climber above three scrolling columns of heads, tattoos and outfits. A choice is saved at once.
class LayerUIFullScreenCustomize : public LayerUIFullScreen {
public:
    void prepare() override;

    void buttonPressCellSelect(ObjectUIFullScreenCustomizeCell* cell, brv::BRVContainerScrollCollection* column);
    /// Explains how locked skins, or locked cave skins, are won.
    void buttonPressQuestion(bool dungeon);

private:
    void addPanel();
    void addPreview();
    void addQuestionButton();
    brv::BRVContainerScrollCollection* addColumn(float x);
    void fillColumn(brv::BRVContainerScrollCollection* column, const std::string& part);
    void addLockedCells(brv::BRVContainerScrollCollection* column, int count, bool dungeon);

    ObjectGameplayPlayer* _player = nullptr;
    engine::Sprite* _panel = nullptr;
};
