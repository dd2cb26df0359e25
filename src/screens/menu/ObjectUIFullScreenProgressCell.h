#pragma once

#include "game_state/GameData.h"
#include "toolkit/widgets/BRVContainerScrollCollectionElement.h"
#include "toolkit/widgets/BRVNodeButton.h"

/// One strip of the progress screen's paper. Say what it shows before adding it to the list.
class ObjectUIFullScreenProgressCell : public brv::BRVContainerScrollCollectionElement {
public:
    using Mountain = GameData::MOUNTAINS::CONFIGURATION;

    static constexpr std::size_t kMountainsPerRow = 3;
    /// In place of a mountain's skin: its summit has not been reached yet.
    static constexpr int kInProgress = -1;

    void prepare() override;
    void fullyInside(bool inside) override;

    /// Shows or hides everything but the paper.
    void setShowing(bool show);
    void buttonPressShare();

    /// The paper's top edge.
    void setCellFinalTop(bool value) { _final_top = value; }
    bool getCellFinalTop() const { return _final_top; }
    void setCellFinalBottom(bool value) { _final_bottom = value; }
    bool getCellFinalBottom() const { return _final_bottom; }
    void setCellShare(bool value) { _share = value; }
    bool getCellShare() const { return _share; }
    void setCellMountains(bool value) { _mountains = value; }
    bool getCellMountains() const { return _mountains; }
    void setCellHighscore(bool value) { _highscore = value; }
    bool getCellHighscore() const { return _highscore; }
    void setCellMetersClimbed(bool value) { _meters_climbed = value; }
    bool getCellMetersClimbed() const { return _meters_climbed; }
    void setCellMountainsClimbed(bool value) { _mountains_climbed = value; }
    bool getCellMountainsClimbed() const { return _mountains_climbed; }

    /// The metres on the current mountain, which count on top of the mountains climbed.
    void setCellMetersClimbedAdd(int meters) { _meters_climbed_add = meters; }
    int getCellMetersClimbedAdd() const { return _meters_climbed_add; }
    void setCellMountainsInfo(std::vector<Mountain> mountains) { _mountains_info = std::move(mountains); }
    std::vector<Mountain> getCellMountainsInfo() const { return _mountains_info; }

    void setOnShare(engine::Callback<> function) { _on_share = std::move(function); }
    engine::Callback<> getOnShare() const { return _on_share; }

private:
    void addPaper(int part);
    void addRecord(const std::string& caption, std::int64_t value, engine::Color3 color);
    void addMountain(const Mountain& mountain, float x);
    void prepareFinalTop();
    void prepareFinalBot();
    void prepareShare();
    void prepareMountains();
    void prepareHighscore();
    void prepareMetersClimbed();
    void prepareMountainsClimbed();

    engine::Sprite* _background = nullptr;
    brv::BRVNodeButton* _share_button = nullptr;
    bool _final_top = false;
    bool _final_bottom = false;
    bool _share = false;
    bool _mountains = false;
    bool _highscore = false;
    bool _meters_climbed = false;
    bool _mountains_climbed = false;
    int _meters_climbed_add = 0;
    std::vector<Mountain> _mountains_info;
    engine::Callback<> _on_share;
};
