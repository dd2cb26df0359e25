#pragma once

#include "game_state/JsonFields.h"
#include "toolkit/core/BRVJSON.h"

/// A scrambled JSON object in the writable folder. It is read on construction.
class StoredFile {
public:
    /// `lossLabel` names the file in the report of a data loss.
    StoredFile(std::string name, const std::string& key, std::string lossLabel);

    bool isMissing() const { return _json.getJSONEmpty(); }
    /// The file is there, but holds no JSON object.
    bool isUnreadable() { return !isMissing() && (_json.getJSONParseError() || !root().IsObject()); }
    rapidjson::Document& root() { return _json.getJSONDocument(); }

    void reportLoss() const;
    /// Moves the file to its name plus ".bad", where a later write does not reach it.
    void setAside() const;

    void write(const JsonFields::Describe& describe);
    void writeEmpty();

private:
    brv::BRVJSON _json;
    std::string _name;
    std::string _lossLabel;
};
