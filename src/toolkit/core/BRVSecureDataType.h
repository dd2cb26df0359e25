#pragma once

#include <string>

namespace brv {

/// Holds one value as scrambled text, so that a search of the memory does not find it. Each getter reads that text
/// in its own way, whichever setter wrote it.
class BRVSecureDataType {
public:
    BRVSecureDataType() { prepare(); }
    explicit BRVSecureDataType(bool value) : BRVSecureDataType() { setBool(value); }
    explicit BRVSecureDataType(int value) : BRVSecureDataType() { setInt(value); }
    explicit BRVSecureDataType(double value) : BRVSecureDataType() { setDouble(value); }
    explicit BRVSecureDataType(const std::string& value) : BRVSecureDataType() { setString(value); }
    /// Without it, a literal would be taken for a bool.
    explicit BRVSecureDataType(const char* value) : BRVSecureDataType() { setString(value); }

    /// Draws a new key and forgets the value.
    void prepare();
    /// Forgets the key and the value.
    void destroy();

    void setBool(bool value) { setInt(value ? 1 : 0); }
    void setInt(int value);
    /// Keeps six decimals.
    void setDouble(double value);
    void setString(const std::string& value);

    /// A value that is neither "0" nor "1" becomes false.
    bool getBool();
    int getInt() const;
    double getDouble() const;
    std::string getString() const;

private:
    std::string _key;
    std::string _scrambled;
};

} // namespace brv
