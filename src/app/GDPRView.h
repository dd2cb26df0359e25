#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class SPButton;
struct ConsentTexts;

/// Asks for consent to personalised advertising. It covers everything, and the only way out is to tick the box and
/// press OK.
class GDPRView : public engine::Layer {
public:
    /// `onClosed` runs after the consent has been granted, just before the view removes itself.
    static GDPRView* openGDPRView(engine::Node* parent, engine::Callback<> onClosed = nullptr);

    explicit GDPRView(engine::Callback<> onClosed);

    void didSelecAccept();
    void didSelectOK();
    void didSelectPrivacyPolicy();
    void refresh_accept_state();

    /// An invisible upright box that fits the view; the popup takes its width from it.
    engine::Sprite* getContainer();

private:
    void addShade();
    void addPopup();
    void addHeading(const ConsentTexts& texts);
    void addChoiceButtons(const ConsentTexts& texts);
    void addPrivacyLink(const std::string& text);
    SPButton* addButton(const std::string& picture, float widthShare, float heightShare, engine::Callback<> release);

    engine::Callback<> _onClosed;
    engine::Sprite* _container = nullptr;
    engine::Sprite* _popup = nullptr;
    SPButton* _acceptButton = nullptr;
    SPButton* _okButton = nullptr;
    bool _accepted = false;
};
