/*
 * Keeps a scrambled JSON document in memory, with a root of the type that was asked for, and
 * writes it back on request and on destruction. Call init before using the document.
 */
#include "toolkit/core/BRVFile.h"

namespace brv {

BRVFile::~BRVFile() {
    // The path is empty until init has run, and then there is nothing to write to.
    if (!_json.getJSONResource().empty())
        save();
}

void BRVFile::init(const std::string& name, bool objectRoot) {
    // The key has to be in place first, as prepareRW descrambles while it loads.
    _json.setJSONEncryptionLock(storageKeys().forFile(name));
    _json.prepareRW(name + ".crg");

    const rapidjson::Type rootType = objectRoot ? rapidjson::kObjectType : rapidjson::kArrayType;
    if (_json.getJSONEmpty() || document().GetType() != rootType)
        document() = rapidjson::Document(rootType);
    // Only a missing file is written at once. A fresh root that replaces unusable content reaches
    // the disk with the next save.
    if (_json.getJSONEmpty())
        save();
}

rapidjson::Value& BRVFile::memberOf(rapidjson::Value& object, const std::string& name) {
    if (!object.HasMember(name)) {
        auto& allocator = document().GetAllocator();
        // AddMember doesn't look for duplicates, hence the check above. It may also move the
        // object's other members, so references to them must not be kept across this call.
        object.AddMember(rapidjson::Value(name, allocator), rapidjson::Value(), allocator);
    }
    return object[name];
}

} // namespace brv
