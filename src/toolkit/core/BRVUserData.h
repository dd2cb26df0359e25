#pragma once

#include "toolkit/core/BRVFile.h"

namespace brv {

/// Small flags and counters, kept by key across launches. Keys and texts end at their first NUL.
class BRVUserData : public BRVFile {
public:
    static BRVUserData& getInstance();

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);

    // A key that is not stored yet is stored with the fallback. A value of another kind reads as the fallback, except
    // that only true is true.
    bool getBool(const std::string& key, bool fallback);
    int getInt(const std::string& key, int fallback);
    double getDouble(const std::string& key, double fallback);
    std::string getString(const std::string& key, const std::string& fallback);

    /// Whether every change is saved at once, as it is at first.
    void setAutoSave(bool autoSave) { _autoSave = autoSave; }
    bool getAutoSave() const { return _autoSave; }

private:
    BRVUserData();

    bool has(const std::string& key) const;
    void store(const std::string& key, rapidjson::Value value);

    bool _autoSave = true;
};

} // namespace brv
