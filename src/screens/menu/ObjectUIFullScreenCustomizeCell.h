#pragma once

#include "toolkit/widgets/BRVContainerScrollCollectionElement.h"
#include "toolkit/widgets/BRVNodeButton.h"

/// One part of one skin in the wardrobe, or a lock. Describe the skin before adding the cell to its column.
class ObjectUIFullScreenCustomizeCell : public brv::BRVContainerScrollCollectionElement {
public:
    void prepare() override;
    /// Only a cell that is wholly in view takes touches; it clicks as it gets there.
    void fullyInside(bool inside) override;

    void buttonPressCell();
    /// Fades the highlight to match `setSkinSelected`.
    void setBorder();

    void setSkinLocked(bool locked) { _locked = locked; }
    bool getSkinLocked() const { return _locked; }
    void setSkinSelected(bool selected) { _selected = selected; }
    bool getSkinSelected() const { return _selected; }
    void setSkinDungeon(bool dungeon) { _dungeon = dungeon; }
    bool getSkinDungeon() const { return _dungeon; }
    void setSkinIndex(int index) { _skin_index = index; }
    int getSkinIndex() const { return _skin_index; }
    void setSkinName(std::string name) { _skin_name = std::move(name); }
    std::string getSkinName() const { return _skin_name; }
    /// The part: head, tattoo or outfit.
    void setSkinType(std::string type) { _type = std::move(type); }
    std::string getSkinType() const { return _type; }

    void setOnSelect(engine::Callback<> function) { _on_select = std::move(function); }
    engine::Callback<> getOnSelect() const { return _on_select; }
    void setOnSelectLocked(engine::Callback<> function) { _on_locked = std::move(function); }
    engine::Callback<> getOnSelectLocked() const { return _on_locked; }

private:
    const char* framePicture() const;

    brv::BRVNodeButton* _button = nullptr;
    engine::Sprite* _border = nullptr;
    bool _locked = false;
    bool _selected = false;
    bool _dungeon = false;
    int _skin_index = 0;
    std::string _skin_name;
    std::string _type;
    engine::Callback<> _on_select;
    engine::Callback<> _on_locked;
};
