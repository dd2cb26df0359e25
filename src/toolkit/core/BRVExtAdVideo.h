#pragma once

#include "engine/core/Callback.h"

namespace brv {

/// The activity's rewarded videos.
class BRVExtAdVideo {
public:
    /// As the activity reports them; its other codes are ignored.
    enum class EVENT { OPENED = 2, FAILED = 3, CLOSED = 4, REWARDED = 5 };

    static BRVExtAdVideo& getInstance();

    bool available() const;
    /// Does nothing, and calls nothing back, when no video is available.
    void show();
    /// Forgets the callbacks, but not the outcome.
    void reset();
    void onEvent(EVENT event);

    // The outcome of the last video that was shown.
    bool closed() const { return _closed; }
    bool failed() const { return _failed; }
    bool reward() const { return _rewarded && !_failed; }

    void setOnOpen(engine::Callback<> callback) { _on_open = std::move(callback); }
    engine::Callback<> getOnOpen() const { return _on_open; }
    /// Also runs when the video fails.
    void setOnClose(engine::Callback<> callback) { _on_close = std::move(callback); }
    engine::Callback<> getOnClose() const { return _on_close; }

private:
    BRVExtAdVideo();

    bool _closed = false;
    bool _failed = false;
    bool _rewarded = false;
    engine::Callback<> _on_open;
    engine::Callback<> _on_close;
};

} // namespace brv
