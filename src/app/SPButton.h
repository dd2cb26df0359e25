#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

/// A small button that needs nothing but the engine. The button itself is invisible: what shows, and shrinks under
/// the finger, is its content sprite.
class SPButton : public engine::Sprite {
public:
    static SPButton* createWithImage(const std::string& file);
    /// A plain area.
    static SPButton* createWithSize(engine::Size size);
    /// A text on an invisible area.
    static SPButton* createWithTTF(engine::Size size, const std::string& text, const std::string& fontFile,
                                   float fontSize);

    SPButton();

    engine::Sprite* getContentSprite() const { return _content; }
    void setContentSize(engine::Size size) override;
    void reloadContentSize();

    /// The content sprite's scale at rest.
    void setContentScale(float scale) { applyContentScale({scale, scale}); }
    void setContentScaleX(float scale) { applyContentScale({scale, _contentScale.y}); }
    void setContentScaleY(float scale) { applyContentScale({_contentScale.x, scale}); }

    void setTouchAreaScale(float scale) { _touchAreaScale = {scale, scale}; }
    void setTouchAreaScaleX(float scale) { _touchAreaScale.x = scale; }
    void setTouchAreaScaleY(float scale) { _touchAreaScale.y = scale; }
    /// For a point of world space. The area goes where the parent puts it, but does not scale with the parent.
    bool isTouchingButton(engine::Vec2 point) const;

    /// An inactive button lets new touches through, but sees a press that has begun to its end.
    void setActive(bool active) { _active = active; }
    bool getActive() const { return _active; }
    bool isActive() const { return _active; }
    void setUnactiveAfterTouch(bool once) { _unactiveAfterTouch = once; }
    bool getUnactiveAfterTouch() const { return _unactiveAfterTouch; }

    void setLabel(engine::Label* label) { _label = label; }
    engine::Label* getLabel() const { return _label; }
    /// Makes an empty label if there is none.
    engine::Label* getLabel();

    void setTouchBeginCallback(engine::Callback<> function) { _onTouchBegin = std::move(function); }
    /// Runs on a release over the button.
    void setVoidTouchDownCallback(engine::Callback<> function) { _onRelease = std::move(function); }
    /// The same, but only without the other kind. Its result is not used.
    void setBoolTouchDownCallback(std::function<bool()> function) { _onReleaseWithResult = std::move(function); }
    // One of these two runs for every move of a press.
    void setTouchOutsideCallback(engine::Callback<SPButton*> function) { _onMoveOutside = std::move(function); }
    void setTouchInsideCallback(engine::Callback<SPButton*> function) { _onMoveInside = std::move(function); }

private:
    bool touchBegan(engine::Vec2 point);
    void touchMoved(engine::Vec2 point);
    void touchEnded(engine::Vec2 point);

    bool isShowing() const;
    void showPressed(bool pressed);
    void applyContentScale(engine::Vec2 scale);
    void addLabel(const std::string& text, const std::string& fontFile, float fontSize);

    engine::Sprite* _content;
    engine::Label* _label = nullptr;
    engine::Vec2 _contentScale{1, 1};
    engine::Vec2 _touchAreaScale{1, 1};
    bool _active = true;
    bool _unactiveAfterTouch = false;
    engine::Callback<> _onTouchBegin;
    engine::Callback<> _onRelease;
    engine::Callback<> _onReleaseWithResult;
    engine::Callback<SPButton*> _onMoveOutside;
    engine::Callback<SPButton*> _onMoveInside;
};
