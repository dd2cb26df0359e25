#pragma once

#include <map>
#include <string>

namespace engine {

/// A few named integers that outlast the process, in a file of the writable folder.
class UserDefaults {
public:
    static UserDefaults& getInstance();

    /// Reads the file. What is missing or broken in it counts as never set.
    explicit UserDefaults(std::string path);

    int getInteger(const std::string& key, int fallback = 0) const;
    /// Only in memory, until `flush`.
    void setInteger(const std::string& key, int value) { _values[key] = value; }
    /// A failure is logged, and leaves the old file whole.
    bool flush() const;

private:
    std::string _path;
    std::map<std::string, int> _values;
};

} // namespace engine
