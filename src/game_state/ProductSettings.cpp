/*
 * Holds the process-wide settings and lays a JSON file over them. The field list in describe()
 * serves twice: written from default settings it yields a model of the known names and kinds, and
 * then it reads the file. An override goes through reading, parsing, names and kinds, and last the
 * form of the values, and the first problem ends it. All this happens on a copy, which replaces
 * the settings only when no problem is left.
 */
#include "game_state/ProductSettings.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game_state/JsonFields.h"

#include <rapidjson/error/en.h>

#include <filesystem>

using namespace engine;

namespace {

using Problem = std::optional<std::string>;

// The function returned refers to the settings, which must outlive it. A field missing from this
// list is rejected in a file as an unknown name.
JsonFields::Describe describe(ProductSettings& settings) {
    return [&settings](JsonFields& fields) {
        fields.field("timeServerURL", settings.timeServerURL);
        fields.field("reachabilityProbeURL", settings.reachabilityProbeURL);
        fields.field("configHost", settings.configHost);
        fields.field("eventsHost", settings.eventsHost);
        fields.field("appKey", settings.appKey);
        fields.field("tenjinKey", settings.tenjinKey);
        fields.field("gameAnalyticsGameKey", settings.gameAnalyticsGameKey);
        fields.field("gameAnalyticsSecretKey", settings.gameAnalyticsSecretKey);
        fields.field("saveKey", settings.saveKey);
        fields.field("tuningCacheKey", settings.tuningCacheKey);
        fields.field("mountainMapKey", settings.mountainMapKey);
        fields.field("caveMapKey", settings.caveMapKey);
        fields.field("defaultStorageKey", settings.defaultStorageKey);
        fields.field("userDataKey", settings.userDataKey);
        fields.field("itemDataKey", settings.itemDataKey);
        fields.field("videosAvailable", settings.videosAvailable);
        fields.field("consentLawApplies", settings.consentLawApplies);
        fields.field("facebookURL", settings.facebookURL);
        fields.field("twitterURL", settings.twitterURL);
        fields.field("instagramURL", settings.instagramURL);
        fields.field("websiteURL", settings.websiteURL);
        fields.field("storeURL", settings.storeURL);
        fields.field("privacyURL", settings.privacyURL);
        fields.field("supportEmail", settings.supportEmail);
    };
}

/// A misspelt name would otherwise leave its default in force without a word.
Problem checkNames(const rapidjson::Value& file) {
    ProductSettings defaults;
    rapidjson::Document known;
    // Only names and kinds of this model are used, not its values.
    JsonFields::write(known, describe(defaults));

    for (const auto& member : file.GetObject()) {
        const char* name = member.name.GetString();
        const rapidjson::Value* model = json::find(known, name);
        if (!model)
            return format("there is no setting \"%s\"", name);
        // Knows two kinds: whatever is not a bool in the model must be a text. A field of another
        // kind needs a case of its own here.
        if (model->IsBool() ? !member.value.IsBool() : !member.value.IsString())
            return format("\"%s\" must be %s", name, model->IsBool() ? "true or false" : "a text");
    }
    return std::nullopt;
}

/// The messages never repeat a value: some are secret.
Problem checkValues(const ProductSettings& settings) {
    // The length must match exactly and no character may fall outside the set: for 7 hexadecimal
    // digits "12ab34f" passes, while "12AB34F" and "12ab34" fail.
    const auto hasForm = [](const std::string& key, std::size_t length, const char* letters) {
        return key.size() == length && key.find_first_not_of(letters) == std::string::npos;
    };
    constexpr const char* kHexDigits = "0123456789abcdef";

    if (!hasForm(settings.appKey, 7, kHexDigits))
        return "\"appKey\" must be 7 lower-case hexadecimal digits";
    if (!hasForm(settings.tenjinKey, 32, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
        return "\"tenjinKey\" must be 32 upper-case letters and digits";
    if (!hasForm(settings.gameAnalyticsGameKey, 32, kHexDigits))
        return "\"gameAnalyticsGameKey\" must be 32 lower-case hexadecimal digits";
    if (!hasForm(settings.gameAnalyticsSecretKey, 40, kHexDigits))
        return "\"gameAnalyticsSecretKey\" must be 40 lower-case hexadecimal digits";
    if ((settings.configHost + settings.eventsHost).find('/') != std::string::npos)
        return "\"configHost\" and \"eventsHost\" take a host name, without \"https://\" or a path";
    return std::nullopt;
}

// The settings are already changed when checkValues runs, so after a problem they may hold
// rejected values. The caller must pass a copy.
Problem readInto(ProductSettings& settings, const std::string& path) {
    // A relative path would be looked for among the assets.
    std::error_code ignored;
    const std::optional<std::string> text = files::read(std::filesystem::absolute(path, ignored));
    if (!text)
        return "the file cannot be read";

    const rapidjson::Document file = json::parse(*text);
    if (file.HasParseError())
        return format("bad JSON at byte %zu: %s", file.GetErrorOffset(), GetParseError_En(file.GetParseError()));
    // checkNames calls GetObject, which requires an object, so this test has to come first.
    if (!file.IsObject())
        return "the file must hold a JSON object";
    if (Problem problem = checkNames(file))
        return problem;

    // The result can be dropped, because checkNames has already matched each member's kind to its
    // field.
    JsonFields::read(file, describe(settings));
    return checkValues(settings);
}

} // namespace

ProductSettings& ProductSettings::current() {
    static ProductSettings settings;
    return settings;
}

std::string ProductSettings::builtInAppKey() {
    return TARNO_APP_KEY;
}

std::optional<std::string> ProductSettings::overrideFrom(const std::string& path) {
    // With a good "storeURL" and a 6-digit "appKey" in the file, the copy takes both and is then
    // thrown away, so neither comes into force.
    ProductSettings changed = *this;
    if (const Problem problem = readInto(changed, path))
        return path + ": " + *problem;
    *this = std::move(changed);
    return std::nullopt;
}
