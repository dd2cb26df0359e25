/*
 * Holds one set of keys for the whole program; setStorageKeys replaces it entirely, and forFile
 * falls back to the default key.
 */
#include "toolkit/core/StorageKeys.h"

namespace brv {

namespace {
StorageKeys gKeys;
}

const std::string& StorageKeys::forFile(const std::string& baseName) const {
    const auto found = fileKeys.find(baseName);
    return found != fileKeys.end() ? found->second : defaultKey;
}

void setStorageKeys(StorageKeys keys) {
    gKeys = std::move(keys);
}

const StorageKeys& storageKeys() {
    return gKeys;
}

} // namespace brv
