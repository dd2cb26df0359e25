#pragma once

#include "toolkit/core/BRVJSON.h"

namespace brv {

/// Texts by key, from one asset that holds every language: {"en": {"font": "...", "keys": {"play": "Play"}}}.
class BRVLocalization {
public:
    void prepare(const std::string& path) { _json.prepareRO(path); }

    /// Falls back to "en". If the file lacks that too, there is no current language.
    void setCurrentLanguage(const std::string& code);
    /// "#####" when the current language lacks the key.
    std::string getLocalizedStringForKey(const std::string& key) const;

    std::string getLanguageCode() const { return _code; }
    std::string getLanguageFont() const { return _font; }

private:
    BRVJSON _json;
    std::string _code;
    std::string _font;
};

} // namespace brv
