/*
 * Hands out the version text that the build supplies as `TARNO_VERSION`.
 */
#include "engine/services/Application.h"

namespace engine {

std::string Application::version() {
    return TARNO_VERSION;
}

} // namespace engine
