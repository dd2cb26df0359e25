#pragma once

#include "engine/core/Callback.h"

namespace brv {

/// The activity's full-screen ads.
class BRVExtAdInterstital {
public:
    /// As the activity reports them; its other codes are ignored.
    enum class EVENT { OPENED = 2, CLOSED = 5, CLICKED = 6 };

    static BRVExtAdInterstital& getInstance();

    bool available() const;
    /// Does nothing when an ad is available already.
    void load();
    /// Does nothing, and calls nothing back, when no ad is available.
    void show();
    /// Forgets the callbacks.
    void reset();
    void onEvent(EVENT event);

    void setOnOpen(engine::Callback<> callback) { _on_open = std::move(callback); }
    engine::Callback<> getOnOpen() const { return _on_open; }
    void setOnClose(engine::Callback<> callback) { _on_close = std::move(callback); }
    engine::Callback<> getOnClose() const { return _on_close; }
    void setOnClick(engine::Callback<> callback) { _on_click = std::move(callback); }
    engine::Callback<> getOnClick() const { return _on_click; }

private:
    BRVExtAdInterstital();

    engine::Callback<> _on_open;
    engine::Callback<> _on_close;
    engine::Callback<> _on_click;
};

} // namespace brv
