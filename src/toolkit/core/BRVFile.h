#pragma once

#include "toolkit/core/BRVJSON.h"

namespace brv {

/// A scrambled ".crg" document in the writable folder that always has a usable root, and is saved when it goes away.
class BRVFile {
public:
    BRVFile() = default;
    BRVFile(const BRVFile&) = delete;
    BRVFile& operator=(const BRVFile&) = delete;
    ~BRVFile();

    /// Opens the file with this base name, or creates it. One that is damaged, or whose root is not the object or
    /// array asked for, starts afresh.
    void init(const std::string& name, bool objectRoot);
    bool save() { return _json.save(); }

    rapidjson::Document& document() { return _json.getJSONDocument(); }
    const rapidjson::Document& document() const { return _json.getJSONDocument(); }

protected:
    /// The value of the member, which is first appended as a null if `object` lacks it.
    rapidjson::Value& memberOf(rapidjson::Value& object, const std::string& name);

private:
    BRVJSON _json;
};

} // namespace brv
