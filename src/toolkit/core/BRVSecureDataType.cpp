/*
 * Keeps a value as text scrambled with a random key, and unscrambles it on each read. The setters
 * all end in `setString` and the getters all start from `getString`, so numbers are converted only
 * on the way in and out. A new key cannot read the old text, so `prepare` drops both together.
 */
#include "toolkit/core/BRVSecureDataType.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "toolkit/core/AdditiveScrambler.h"
#include "toolkit/core/Chance.h"

#include <sstream>

namespace brv {

namespace {

constexpr int kShortestKey = 7;
constexpr int kLongestKey = 11;

// Reads "12 gold" as 12, and text that does not start with a number as 0.
template <class Number>
Number leadingNumber(const std::string& text) {
    Number number = 0;
    std::istringstream(text) >> number;
    return number;
}

} // namespace

void BRVSecureDataType::prepare() {
    _key = getRandomString(engine::random::integer(kShortestKey, kLongestKey));
    _scrambled.clear();
}

void BRVSecureDataType::destroy() {
    _key.clear();
    _scrambled.clear();
}

void BRVSecureDataType::setInt(int value) {
    setString(engine::format("%d", value));
}

void BRVSecureDataType::setDouble(double value) {
    setString(engine::format("%f", value));
}

void BRVSecureDataType::setString(const std::string& value) {
    // The key is empty after `destroy`, so setting a value makes the object usable again.
    if (_key.empty())
        prepare();
    _scrambled = simple_encrypt(_key, value.substr(0, value.find('\0')));
}

bool BRVSecureDataType::getBool() {
    const std::string text = getString();
    // The stored text changes as well: after this, a "7" reads as 0 from `getInt` too. An empty
    // value stays empty.
    if (!text.empty() && text != "1")
        setBool(false);
    return text == "1";
}

int BRVSecureDataType::getInt() const {
    return leadingNumber<int>(getString());
}

double BRVSecureDataType::getDouble() const {
    return leadingNumber<double>(getString());
}

std::string BRVSecureDataType::getString() const {
    return simple_decrypt(_key, _scrambled);
}

} // namespace brv
