#pragma once

#include "toolkit/core/BRVExtPlatformAndroid.h"

namespace test {

/// An activity that only notes what it is asked to open, share and mail.
class ScriptedActivity {
public:
    struct Share {
        std::string text;
        std::string path;
    };

    ScriptedActivity() {
        using Text = const std::string&;
        const auto& activity = brv::BRVExtPlatformAndroid::kActivity;
        activity.define("openURL", [this](Text address) { pages.push_back(address); });
        activity.define("share", [this](Text text, Text path) { shares.push_back({text, path}); });
        activity.define("sendEmail", [this](const engine::java::TextMap& fields, Text, Text) { mail = fields; });
    }
    ScriptedActivity(const ScriptedActivity&) = delete;

    std::vector<std::string> pages;
    std::vector<Share> shares;
    engine::java::TextMap mail;
};

} // namespace test
