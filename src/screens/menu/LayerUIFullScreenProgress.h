#pragma once

#include "screens/framework/LayerUIFullScreen.h"

namespace brv {
class BRVContainerScrollCollection;
}

/// A scroll of paper with the player's records and every mountain reached so far.
class LayerUIFullScreenProgress : public LayerUIFullScreen {
public:
    /// `distance` is the metres climbed on the current mountain.
    void prepare(float distance);

    /// Shares a picture of the records.
    void buttonPressShare();

private:
    using LayerUIFullScreen::prepare;

    void addRecordRows(int metersOnMountain);
    void addShareRow();
    void addMountainRows();
    void showRowsBelowRecords(bool show);

    brv::BRVContainerScrollCollection* _list = nullptr;
};
