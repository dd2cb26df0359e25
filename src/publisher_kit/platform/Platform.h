#pragma once

#include "publisher_kit/platform/PlatformImplementation.h"

namespace OrvixInternal {

/// The platform as the rest of the kit sees it.
class Platform : public PlatformImplementation {
public:
    /// Without the region: "en" for "en-US".
    static std::string getLanguage() { return PlatformImplementation::getLanguage().substr(0, 2); }
};

} // namespace OrvixInternal
