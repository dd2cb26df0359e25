/*
 * Stores values by key at the top level of a JSON document, and saves after each change unless
 * auto-save is off. The setters wrap their value and hand it to `store`. The getters first set the
 * fallback under a missing key, so a mere read can change and save the file, and then convert what
 * the document holds. Lookups and `store` cut the key at its first NUL in the same way, so that
 * they agree on the name.
 */
#include "toolkit/core/BRVUserData.h"

#include "toolkit/core/BRVLog.h"

#include <cmath>

namespace brv {

namespace {

std::string upToNul(const std::string& text) {
    return text.substr(0, text.find('\0'));
}

} // namespace

namespace json = engine::json;

BRVUserData::BRVUserData() {
    init("user_data", true);
}

BRVUserData& BRVUserData::getInstance() {
    static BRVUserData instance;
    return instance;
}

void BRVUserData::setBool(const std::string& key, bool value) {
    store(key, rapidjson::Value(value));
}

void BRVUserData::setInt(const std::string& key, int value) {
    store(key, rapidjson::Value(value));
}

void BRVUserData::setDouble(const std::string& key, double value) {
    // One such number in the document would keep every later change from being saved.
    if (!std::isfinite(value)) {
        brvlog("BRV JSON :: The value of " + key + " is not finite and was not stored.", true);
        return;
    }
    store(key, rapidjson::Value(value));
}

void BRVUserData::setString(const std::string& key, const std::string& value) {
    // Passing the allocator makes the document own a copy, so the caller's string may go away
    // afterwards. Reading from `c_str()` ends the text at its first NUL.
    store(key, rapidjson::Value(value.c_str(), document().GetAllocator()));
}

bool BRVUserData::getBool(const std::string& key, bool fallback) {
    if (!has(key))
        setBool(key, fallback);
    return json::findBool(document(), upToNul(key)).value_or(false);
}

int BRVUserData::getInt(const std::string& key, int fallback) {
    if (!has(key))
        setInt(key, fallback);
    return json::findInt(document(), upToNul(key)).value_or(fallback);
}

double BRVUserData::getDouble(const std::string& key, double fallback) {
    if (!has(key))
        setDouble(key, fallback);
    // `setDouble` refuses a fallback that is not finite, so the key is then still missing and the
    // fallback is returned from here.
    return json::findDouble(document(), upToNul(key)).value_or(fallback);
}

std::string BRVUserData::getString(const std::string& key, const std::string& fallback) {
    if (!has(key)) {
        setString(key, fallback);
        return fallback;
    }
    return upToNul(json::findString(document(), upToNul(key)).value_or(fallback));
}

bool BRVUserData::has(const std::string& key) const {
    return json::find(document(), upToNul(key)) != nullptr;
}

void BRVUserData::store(const std::string& key, rapidjson::Value value) {
    memberOf(document(), upToNul(key)) = std::move(value);
    // With auto-save off, the change lives only in the document until `save` is called.
    if (_autoSave)
        save();
}

} // namespace brv
