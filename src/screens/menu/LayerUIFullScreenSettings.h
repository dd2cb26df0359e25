#pragma once

#include "screens/framework/LayerUIFullScreen.h"

/// The switches, which are saved as they change, the maker's pages, and the way to withdraw consent.
class LayerUIFullScreenSettings : public LayerUIFullScreen {
public:
    void prepare() override;

    void buttonPressFacebook(brv::BRVNodeButton* button);
    void buttonPressTwitter(brv::BRVNodeButton* button);
    void buttonPressInstagram(brv::BRVNodeButton* button);
    void buttonPressMusic(brv::BRVNodeButton* button);
    void buttonPressSound(brv::BRVNodeButton* button);
    void buttonPressVibration(brv::BRVNodeButton* button);
    void buttonPressConsent(brv::BRVNodeButton* button);
    void buttonPressMore(brv::BRVNodeButton* button);
    /// Writes to support, with the saved files attached. Its button is hidden.
    void buttonPressBug(brv::BRVNodeButton* button);

private:
    enum class Column { Left, Middle, Right };
    using Handler = void (LayerUIFullScreenSettings::*)(brv::BRVNodeButton*);

    void addSocialButtons();
    void addSwitches();
    void addWideButtons();
    brv::BRVNodeButton* addButton(const std::string& picture, Column column, float row, float popDelay, Handler press);
};
