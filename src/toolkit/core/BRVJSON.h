#pragma once

#include "engine/core/Json.h"
#include "toolkit/core/StorageKeys.h"

#include <string>

namespace brv {

/// A text that does not parse gives a null root. With `strict`, the reason is logged as well.
rapidjson::Document parseJSON(const std::string& text, bool strict);

/// A JSON document bound to a file: an asset that is only read, or a file in the writable folder, which is by default
/// stored scrambled. Nothing is written until `save`.
class BRVJSON {
public:
    rapidjson::Document& getJSONDocument() { return _document; }
    const rapidjson::Document& getJSONDocument() const { return _document; }

    /// Opens an asset, which is never descrambled.
    void prepareRO(const std::string& name);
    /// Opens a file in the writable folder. Choose the scrambling and its key first.
    void prepareRW(const std::string& name);
    /// Reads the file again. A missing file leaves the document as it is; a damaged one leaves a null root.
    void parse(bool descramble);

    // Each returns whether the file was written. After a failure, which is logged, the old file is still whole.
    bool save();
    bool save(const std::string& text);
    /// Stores the text without scrambling it.
    bool write(const std::string& text);

    /// Empty when the document holds a number that JSON cannot express.
    std::string getJSONString(bool pretty) const;
    /// Breaks a compact text into indented lines.
    static void prettify(std::string& text);

    bool getJSONReadOnly() const { return _readOnly; }
    /// Whether the last `parse` found no file.
    bool getJSONEmpty() const { return _empty; }
    bool getJSONParseError() const { return _parseError; }
    std::string getJSONResource() const { return _resource; }

    void setJSONEncrypted(bool encrypted) { _encrypted = encrypted; }
    bool getJSONEncrypted() const { return _encrypted; }
    void setJSONEncryptionLock(std::string key) { _key = std::move(key); }
    std::string getJSONEncryptionLock() const { return _key; }

private:
    rapidjson::Document _document;
    std::string _name;
    std::string _resource;
    std::string _key = storageKeys().defaultKey;
    bool _readOnly = false;
    bool _empty = false;
    bool _parseError = false;
    bool _encrypted = true;
};

} // namespace brv
