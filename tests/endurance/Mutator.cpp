#include "endurance/Mutator.h"

#include "engine/core/Json.h"

#include <array>
#include <vector>

using rapidjson::Document;
using rapidjson::Value;

namespace endurance {

namespace {

constexpr std::array kIntegers{"0",   "1",    "-1",    "2",        "7",          "100",        "-100",
                               "255", "1000", "19999", "40000000", "2147483647", "-2147483648"};
constexpr std::array kReals{"0.0", "-1.0", "0.5", "1e-40", "1e-6", "900.0", "19999.5", "-999999.0", "3e38", "1e300"};
constexpr std::array kTexts{R"("")",     R"("%s%n%d")", R"("../../x")", R"("a\u0000b")", R"("\n\n\u4e16\ud83d\ude00")",
                            R"("skip")", R"("[]")",     R"("[0]")",     R"("[-5,1.5]")", R"("[2147483647]")",
                            R"("HD")"};
constexpr std::array kOthers{"null", "true",   "false",      "[]", "{}",    "[[]]",
                             "[{}]", "[null]", "4294967296", "1",  R"("1")"};

void damageOnce(std::string& bytes, Dice& dice) {
    const std::size_t at = dice.below(bytes.size());
    const std::size_t count = 1 + dice.below(dice.pick({4u, 64u, 4096u}));
    switch (dice.below(8)) {
    case 0: bytes.resize(dice.oneIn(4) ? 0 : at); break;
    case 1: bytes.erase(at, count); break;
    case 2: bytes.insert(at, bytes.substr(dice.below(bytes.size()), count)); break;
    case 3: bytes.replace(at, count, count, dice.pick({'\0', '\xff', '[', '9'})); break;
    case 4: bytes[at] = static_cast<char>(dice.next()); break;
    default: bytes[at] = static_cast<char>(bytes[at] ^ 1 << dice.below(8));
    }
}

std::vector<Value*> childrenOf(Value& value) {
    std::vector<Value*> children;
    if (value.IsArray())
        for (Value& element : value.GetArray())
            children.push_back(&element);
    if (value.IsObject())
        for (auto& member : value.GetObject())
            children.push_back(&member.value);
    return children;
}

/// A walk down from the root, so that a lone setting is as likely to be hit as a whole long list.
Value& pickValue(Value& value, Dice& dice) {
    const std::vector<Value*> children = childrenOf(value);
    return children.empty() || dice.oneIn(12) ? value : pickValue(*dice.pick(children), dice);
}

void reshape(Value& container, Document& document, Dice& dice) {
    const auto index = static_cast<std::ptrdiff_t>(dice.below(childrenOf(container).size()));
    if (container.IsObject())
        container.EraseMember(container.MemberBegin() + index);
    else if (dice.oneIn(3))
        container.PushBack(Value(container.Begin()[index], document.GetAllocator()), document.GetAllocator());
    else
        container.Erase(container.Begin() + index, dice.oneIn(2) ? container.End() : container.Begin() + index + 1);
}

/// Mostly of the same kind, since that is what gets past the readers.
std::string replacementFor(const Value& value, Dice& dice) {
    if (dice.oneIn(6))
        return dice.pick(kOthers);
    if (value.IsBool())
        return value.IsTrue() ? "false" : "true";
    if (value.IsString())
        return dice.oneIn(12) ? '"' + std::string(5000, 'W') + '"' : dice.pick(kTexts);
    return value.IsDouble() ? dice.pick(kReals) : dice.pick(kIntegers);
}

void replace(Value& value, Document& document, Dice& dice) {
    value.CopyFrom(engine::json::parse(replacementFor(value, dice)), document.GetAllocator());
}

void damageOnce(Document& document, Dice& dice) {
    Value& value = pickValue(document, dice);
    if (!childrenOf(value).empty() && !dice.oneIn(4))
        return reshape(value, document, dice);
    if (dice.oneIn(8))
        value = Value(pickValue(document, dice), document.GetAllocator());
    else
        replace(value, document, dice);
}

/// Many at once, since few of them matter on the screens that one short life gets to.
void damageNumbers(Value& value, Document& document, Dice& dice) {
    for (Value* child : childrenOf(value))
        damageNumbers(*child, document, dice);
    if (value.IsNumber() && dice.oneIn(3))
        replace(value, document, dice);
}

} // namespace

std::string damageBytes(std::string bytes, Dice& dice) {
    for (int left = dice.pick({1, 1, 2, 5}); left > 0 && !bytes.empty(); --left)
        damageOnce(bytes, dice);
    return bytes;
}

std::string damageStructure(const std::string& text, Dice& dice) {
    Document document = engine::json::parse(text);
    if (document.HasParseError())
        return damageBytes(text, dice);
    if (dice.oneIn(5))
        damageNumbers(document, document, dice);
    for (int left = dice.pick({1, 2, 4, 12}); left > 0; --left)
        damageOnce(document, dice);
    return engine::json::serialise(document).value();
}

} // namespace endurance
