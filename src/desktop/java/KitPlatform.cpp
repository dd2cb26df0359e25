/*
 * Binds the methods of the kit's platform class to functions that answer from this machine, the
 * game's scheduler or the log. `installKitPlatform` only registers them; files, environment
 * variables and system names are read when a method is called. The identifier therefore needs the
 * writable path to be set by the time it is first asked for, and timers need the director then.
 */
#include "desktop/java/KitPlatform.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/services/Application.h"
#include "publisher_kit/platform/PlatformImplementation.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>

using namespace engine;
using OrvixInternal::PlatformImplementation;

namespace desktop {

namespace {

constexpr java::Class kPlatform = PlatformImplementation::kJava;
constexpr std::size_t kDeviceIdDigits = 32;

/// Drawn once and kept with the saves, so it tells nothing about the machine.
std::string deviceId() {
    const std::string path = files::writablePath() + "device_id";
    std::string id = files::read(path).value_or("");
    // Only exactly 32 lowercase hexadecimal digits are accepted. A missing, shortened or edited
    // file, or even one with a newline at its end, gives way to a new identifier.
    if (id.size() == kDeviceIdDigits && id.find_first_not_of("0123456789abcdef") == id.npos)
        return id;

    id.clear();
    // Each round adds eight digits, so four rounds make 32. The padding matters: 0x2a becomes
    // "0000002a", while without it the length could miss 32 and the check above would reject the
    // stored value at the next start.
    while (id.size() < kDeviceIdDigits)
        id += format("%08x", random::next());
    // If it cannot be kept, the next start draws another.
    std::ignore = files::write(path, id);
    return id;
}

utsname systemNames() {
    // Cleared first, so that the names are empty strings if the call fails.
    utsname names{};
    ::uname(&names);
    return names;
}

std::string operatingSystem() {
    const utsname names = systemNames();
    return format("%s %s", names.sysname, names.release);
}

/// The maker's name for the machine, where the firmware gives one, and else its architecture.
std::string deviceModel() {
    std::string model;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    // A file that is absent or cannot be read leaves `model` empty, which leads to the
    // architecture.
    return model.empty() ? systemNames().machine : model;
}

/// Such as "de_DE.UTF-8".
std::string language() {
    // The order is that of POSIX: `LC_ALL` overrides the others, and an empty variable counts as
    // unset. The first one that is filled decides alone, so `LC_ALL=C` gives "en" even when `LANG`
    // is "de_DE.UTF-8".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return std::islower(static_cast<unsigned char>(*locale)) ? locale : "en"; // "C" and "POSIX" name none
    return "en";
}

void defineDeviceFacts() {
    kPlatform.define("getApplicationVersion", Application::version);
    kPlatform.define("getIdfa", [] { return std::string(); });
    kPlatform.define("getIdfv", deviceId);
    kPlatform.define("getDeviceOs", operatingSystem);
    kPlatform.define("getDeviceModel", deviceModel);
    kPlatform.define("getLanguage", language);
}

void defineTimers() {
    kPlatform.define("runScheduled", [](const std::string& job, float periodSeconds) {
        // The job's name is both the key for cancelling and the argument handed back to the kit at
        // each tick. The inner function holds its own copy, since it outlives this call.
        Director::getInstance().scheduler().schedule(job, periodSeconds,
                                                     [job](float) { PlatformImplementation::execScheduled(job); });
    });
    kPlatform.define("cancelScheduled",
                     [](const std::string& job) { Director::getInstance().scheduler().unschedule(job); });
}

/// The keys stay out of the log.
void defineThirdParties() {
    using Text = const std::string&;
    kPlatform.define("initTenjin", [](Text /*key*/) { log("Attribution service: start"); });
    kPlatform.define("sendEventToTenjin", [](Text event) { log("Attribution service: " + event); });
    kPlatform.define("initGameAnalytics", [](Text /*gameKey*/, Text /*secretKey*/, Text build) {
        log("Analytics service: start, build " + build);
    });
    kPlatform.define("showRateAppPopup", [] { log("Store: rate popup"); });
}

} // namespace

void installKitPlatform() {
    kPlatform.define("init", [] {});
    kPlatform.define("isReady", [] { return true; });
    defineDeviceFacts();
    defineTimers();
    defineThirdParties();
}

} // namespace desktop
