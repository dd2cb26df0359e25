#pragma once

#include <string>

namespace engine {

/// The game as its host sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Such as "1.0.0".
    static std::string version();

    /// Called once, when the frame size, the asset root and the writable folder are set.
    virtual bool start() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

} // namespace engine
