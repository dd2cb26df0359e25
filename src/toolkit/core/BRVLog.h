#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>

namespace brv {

// Each writes a line to the console and, when asked, shows it over the running scene too.
void brvlog(const std::string& text, bool onScreen);
void brvlog(int value, bool onScreen);
void brvlog(double value, bool onScreen);
void brvlog(engine::Vec2 point, bool onScreen);
void brvlog(engine::Size size, bool onScreen);
void brvlog(const engine::Rect& rect, bool onScreen);
// On screen, a colour's line has that colour.
void brvlog(engine::Color3 color, bool onScreen);
void brvlog(engine::Color4 color, bool onScreen);
void brvlog(const engine::Color4F& color, bool onScreen);

/// The on-screen log and its settings.
class BRVLog {
public:
    enum Position : int { BottomLeft, BottomCentre, BottomRight, TopLeft, TopCentre, TopRight };

    static BRVLog& getInstance();

    void log(const std::string& text);
    void log(const std::string& text, engine::Color4 color);

    /// With a value that is no `Position`, the lines pile up on the screen's origin.
    void setLogPosition(int position) { _position = position; }
    int getLogPosition() const { return _position; }
    void setLogEnabled(bool enabled) { _enabled = enabled; }
    bool getLogEnabled() const { return _enabled; }
    /// How long a line stays before it fades.
    void setLogTimeOut(float seconds) { _timeOut = seconds; }
    float getLogTimeOut() const { return _timeOut; }
    /// The font size, as a fraction of the screen's smaller side.
    void setLogSizePercentage(float fraction) { _sizeFraction = fraction; }
    float getLogSizePercentage() const { return _sizeFraction; }
    void setLogColor(engine::Color3 color) { _color = color; }
    engine::Color3 getLogColor() const { return _color; }

private:
    BRVLog() = default;

    int _position = BottomLeft;
    bool _enabled = true;
    float _timeOut = 2.5f;
    float _sizeFraction = 0.025f;
    engine::Color3 _color{240, 240, 240};
};

} // namespace brv
