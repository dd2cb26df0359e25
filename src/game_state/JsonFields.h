#pragma once

#include <rapidjson/fwd.h>

#include <functional>
#include <string>
#include <vector>

/// The members of one JSON object, seen from either side: a record lists its fields once, in a function that takes a
/// `JsonFields`, and that function serves for both reading and writing.
///
/// In reading, a member that is absent or of the wrong kind leaves its field as it is. Names must be literals.
class JsonFields {
public:
    using Describe = std::function<void(JsonFields&)>;

    /// Returns whether every member that was found was of the right kind.
    static bool read(const rapidjson::Value& object, const Describe& describe);
    /// Replaces the document's content.
    static void write(rapidjson::Document& document, const Describe& describe);

    virtual void field(const char* name, int& value) = 0;
    /// Reads any number that fits.
    virtual void field(const char* name, float& value) = 0;
    /// Anything but `true` reads as false.
    virtual void field(const char* name, bool& value) = 0;
    virtual void field(const char* name, std::string& value) = 0;
    /// An empty array is of the wrong kind.
    virtual void field(const char* name, std::vector<int>& values) = 0;
    /// Reads 150.0, but not 150.
    virtual void strictFloat(const char* name, float& value) = 0;
    /// Reads 12.9 as 12.
    virtual void truncatedInt(const char* name, int& value) = 0;

    virtual void object(const char* name, const Describe& describe) = 0;

    template <class Record>
    void object(const char* name, Record& record, void (*describe)(JsonFields&, Record&)) {
        object(name, [&](JsonFields& fields) { describe(fields, record); });
    }

    /// An array of objects. To be read into, the list must be empty.
    template <class Record>
    void list(const char* name, std::vector<Record>& records, void (*describe)(JsonFields&, Record&)) {
        array(name, records.size(), [&](JsonFields& fields, std::size_t index) {
            describe(fields, index < records.size() ? records[index] : records.emplace_back());
        });
    }

protected:
    using DescribeElement = std::function<void(JsonFields&, std::size_t)>;

    ~JsonFields() = default;

    virtual void array(const char* name, std::size_t sizeToWrite, const DescribeElement& describe) = 0;
};
