#pragma once

#include "screens/framework/BarGroup.h"
#include "toolkit/widgets/BRVNodeLayer.h"

class LayerUITopDelegate {
public:
    virtual void onUIShowSettings() = 0;
    virtual void onUIShowShop() = 0;

protected:
    ~LayerUITopDelegate() = default;
};

/// The clear layer over the climb with the settings button, the metres to the top, the score and the best score.
class LayerUITop : public brv::BRVNodeLayer {
public:
    void prepare();

    void updateMeters(int meters);
    /// Turns golden once it is above the best score.
    void updateScore(int score);

    void setVisibleIndicator(bool visible, bool instant) { _indicator_group.setVisible(visible, instant); }
    /// The crown and what goes with it follow at once.
    void setVisibleScore(bool visible, bool instant);
    void setVisibleSettings(bool visible, bool instant) { _settings_group.setVisible(visible, instant); }
    void setButtonsEnabled(bool enabled);

    /// After a fall: crowns the score if it is a new best, or else hangs the best score under it.
    void showHighScore(bool newBest);

    void buttonPressSettings();

    void setDelegate(LayerUITopDelegate* delegate) { _delegate = delegate; }
    LayerUITopDelegate* getDelegate() const { return _delegate; }

private:
    void addSettingsButton();
    void addIndicator();
    void addScore();
    void crownScore();
    void addBestUnderScore();
    void addCrown(engine::Vec2 position, engine::Vec2 anchor);
    void gildScore();

    brv::BRVNodeButton* _settings = nullptr;
    engine::Sprite* _indicator = nullptr;
    engine::Label* _meters = nullptr;
    engine::Label* _score = nullptr;
    engine::Node* _crown = nullptr;
    engine::Node* _beams = nullptr;
    engine::Node* _best = nullptr;
    engine::Vec2 _score_home;
    BarGroup _settings_group;
    BarGroup _indicator_group;
    BarGroup _score_group;
    LayerUITopDelegate* _delegate = nullptr;
};
