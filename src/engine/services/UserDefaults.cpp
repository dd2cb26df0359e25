/*
 * Loads the integers from a JSON file once, answers from memory, and writes the whole map back on
 * `flush`.
 */
#include "engine/services/UserDefaults.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace engine {

UserDefaults& UserDefaults::getInstance() {
    static UserDefaults instance(files::writablePath() + "user_defaults.json");
    return instance;
}

UserDefaults::UserDefaults(std::string path) : _path(std::move(path)) {
    // A missing file is read as empty text, which yields no object and so leaves the map empty.
    const rapidjson::Document document = json::parse(files::read(_path).value_or(""));
    if (!document.IsObject())
        return;
    for (const auto& member : document.GetObject())
        if (member.value.IsInt())
            _values[member.name.Get<std::string>()] = member.value.GetInt();
}

int UserDefaults::getInteger(const std::string& key, int fallback) const {
    const auto entry = _values.find(key);
    return entry != _values.end() ? entry->second : fallback;
}

bool UserDefaults::flush() const {
    rapidjson::Document document(rapidjson::kObjectType);
    // `StringRef` does not copy the key; the map owns it and outlives the document.
    for (const auto& [key, value] : _values)
        document.AddMember(rapidjson::StringRef(key), value, document.GetAllocator());
    return files::write(_path, json::serialise(document).value());
}

} // namespace engine
