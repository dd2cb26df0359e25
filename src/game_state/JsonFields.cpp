/*
 * Runs one field-listing function over a JSON object in either direction. For reading, a Reader
 * looks up each named member and copies it into the record only if its kind and range fit. For
 * writing, a Writer empties its target and appends a member for each call, in the order of the
 * calls. Nested objects and array elements get a Reader or Writer of their own, which shares the
 * outer one's misfit flag or allocator.
 */
#include "game_state/JsonFields.h"

#include "engine/core/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>

using rapidjson::Value;

namespace {

bool isNumberWithin(const Value& value, double limit) {
    return value.IsNumber() && std::abs(value.GetDouble()) <= limit;
}

// Converting a double beyond the range of float is undefined, so 1e39 counts as a misfit.
bool fitsFloat(const Value& value) {
    return isNumberWithin(value, std::numeric_limits<float>::max());
}

// The limit is the same on both sides of zero, so the lowest int, -2147483648, is refused although
// it would fit.
bool fitsInt(const Value& value) {
    return isNumberWithin(value, std::numeric_limits<int>::max());
}

bool isStrictFloat(const Value& value) {
    return value.IsDouble() && fitsFloat(value);
}

// Every element is tested before the caller clears its list, so [5, 30, "x"] leaves the old values
// whole.
bool isIntegerList(const Value& value) {
    return value.IsArray() && !value.Empty() && std::all_of(value.Begin(), value.End(), std::mem_fn(&Value::IsInt));
}

class Reader final : public JsonFields {
public:
    Reader(const Value& source, bool& allFit) : _source(source), _allFit(allFit) {}

    void field(const char* name, int& value) override {
        if (const Value* member = find(name, &Value::IsInt))
            value = member->GetInt();
    }

    void field(const char* name, float& value) override {
        if (const Value* member = find(name, fitsFloat))
            value = member->GetFloat();
    }

    void field(const char* name, bool& value) override {
        // Absence is tested apart from kind: an absent member keeps the old value, while a 1 or a
        // "true" sets false and counts as a misfit.
        if (engine::json::find(_source, name))
            value = find(name, &Value::IsBool) && _source[name].IsTrue();
    }

    void field(const char* name, std::string& value) override {
        if (const Value* member = find(name, &Value::IsString))
            value.assign(member->GetString(), member->GetStringLength());
    }

    void field(const char* name, std::vector<int>& values) override {
        if (const Value* member = find(name, isIntegerList)) {
            values.clear();
            for (const Value& element : member->GetArray())
                values.push_back(element.GetInt());
        }
    }

    void strictFloat(const char* name, float& value) override {
        if (const Value* member = find(name, isStrictFloat))
            value = member->GetFloat();
    }

    void truncatedInt(const char* name, int& value) override {
        if (const Value* member = find(name, fitsInt))
            value = static_cast<int>(member->GetDouble());
    }

    void object(const char* name, const Describe& describe) override {
        if (const Value* member = find(name, &Value::IsObject)) {
            // The inner reader gets the same flag, so a misfit at any depth shows in the result of
            // read().
            Reader inner(*member, _allFit);
            describe(inner);
        }
    }

private:
    void array(const char* name, std::size_t, const DescribeElement& describe) override {
        const Value* member = find(name, &Value::IsArray);
        // The callback from list() appends a record once the index reaches the list's size. Three
        // elements thus grow an empty list to three records, whereas a list that already held two
        // would have those overwritten.
        for (rapidjson::SizeType index = 0; member && index < member->Size(); ++index) {
            // A misfit still takes its place, so that indices into the list keep their meaning.
            if (!(*member)[index].IsObject())
                _allFit = false;
            Reader inner((*member)[index], _allFit);
            describe(inner, index);
        }
    }

    // Null means absent or misfit alike, and only a misfit clears the flag. The test may be a free
    // function or a member function of Value, as std::invoke takes both.
    template <class Test>
    const Value* find(const char* name, Test isRightKind) {
        const Value* member = engine::json::find(_source, name);
        if (!member || std::invoke(isRightKind, *member))
            return member;
        _allFit = false;
        return nullptr;
    }

    const Value& _source;
    // Starts true in read() and is only ever cleared here, so a later good member cannot hide an
    // earlier misfit.
    bool& _allFit;
};

class Writer final : public JsonFields {
public:
    using Allocator = rapidjson::Document::AllocatorType;

    Writer(Value& target, Allocator& allocator) : _target(target.SetObject()), _allocator(allocator) {}

    void field(const char* name, int& value) override { add(name, Value(value)); }
    // Stored as a double even when whole, so that 150 written from a float passes the IsDouble
    // test of strictFloat when read back.
    void field(const char* name, float& value) override { add(name, Value(static_cast<double>(value))); }
    void field(const char* name, bool& value) override { add(name, Value(value)); }
    void field(const char* name, std::string& value) override { add(name, Value(value, _allocator)); }
    void strictFloat(const char* name, float& value) override { field(name, value); }
    void truncatedInt(const char* name, int& value) override { field(name, value); }

    void field(const char* name, std::vector<int>& values) override {
        Value& elements = add(name, Value(rapidjson::kArrayType));
        for (const int value : values)
            elements.PushBack(value, _allocator);
    }

    void object(const char* name, const Describe& describe) override {
        // The inner writer fills the value in its place among the members. It must finish before
        // the next add() on this writer, which may move the members and leave the reference
        // dangling.
        Writer inner(add(name, Value()), _allocator);
        describe(inner);
    }

private:
    void array(const char* name, std::size_t sizeToWrite, const DescribeElement& describe) override {
        Value& elements = add(name, Value(rapidjson::kArrayType));
        elements.Reserve(static_cast<rapidjson::SizeType>(sizeToWrite), _allocator);
        for (std::size_t index = 0; index < sizeToWrite; ++index) {
            Value element;
            Writer inner(element, _allocator);
            describe(inner, index);
            // PushBack moves the finished element into the array, so each round starts with a
            // fresh one.
            elements.PushBack(element, _allocator);
        }
    }

    /// Returns the value in its new place.
    Value& add(const char* name, Value value) {
        // StringRef keeps the pointer and copies nothing, so the name must outlive the document.
        // AddMember appends without looking for a duplicate, which is why the last member is the
        // new one.
        _target.AddMember(rapidjson::StringRef(name), value, _allocator);
        return (_target.MemberEnd() - 1)->value;
    }

    Value& _target;
    Allocator& _allocator;
};

} // namespace

bool JsonFields::read(const Value& object, const Describe& describe) {
    bool allFit = true;
    Reader reader(object, allFit);
    describe(reader);
    return allFit;
}

void JsonFields::write(rapidjson::Document& document, const Describe& describe) {
    Writer writer(document, document.GetAllocator());
    describe(writer);
}
