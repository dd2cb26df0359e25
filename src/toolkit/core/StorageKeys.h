#pragma once

#include <map>
#include <string>

namespace brv {

/// The scramble keys of the stored files. They belong to the product, which hands them over before it opens a file.
struct StorageKeys {
    /// For every document that has no key of its own.
    std::string defaultKey;
    /// For each `BRVFile`, by base name: "user_data", "item_data".
    std::map<std::string, std::string> fileKeys;

    const std::string& forFile(const std::string& baseName) const;
};

void setStorageKeys(StorageKeys keys);
const StorageKeys& storageKeys();

} // namespace brv
