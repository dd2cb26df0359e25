/*
 * Looks texts up by key in the current language's object within one JSON asset. The choice is kept
 * as a code, not a pointer, so each lookup walks the document again from its root. `prepare` has
 * to load the asset before `setCurrentLanguage` can find a language in it.
 */
#include "toolkit/core/BRVLocalization.h"

#include "toolkit/core/BRVLog.h"

namespace brv {

namespace {

namespace json = engine::json;

constexpr const char* kDefaultLanguage = "en";
constexpr const char* kMissingText = "#####";

} // namespace

void BRVLocalization::setCurrentLanguage(const std::string& code) {
    if (const rapidjson::Value* language = json::findObject(_json.getJSONDocument(), code)) {
        _code = code;
        _font = json::findString(*language, "font").value_or("");
        brvlog("BRV LOCALIZATION :: Language loaded. Current language: " + code + ".", true);
        return;
    }

    brvlog("BRV LOCALIZATION ::  Language load failed. Setting default language.", true);
    // This test ends the recursion: were "en" itself missing, the call would repeat itself without
    // end.
    if (code != kDefaultLanguage) {
        setCurrentLanguage(kDefaultLanguage);
    } else {
        _code.clear();
        _font.clear();
    }
}

std::string BRVLocalization::getLocalizedStringForKey(const std::string& key) const {
    const rapidjson::Value* language = json::find(_json.getJSONDocument(), _code);
    const rapidjson::Value* texts = language ? json::find(*language, "keys") : nullptr;
    return texts ? json::findString(*texts, key).value_or(kMissingText) : kMissingText;
}

} // namespace brv
