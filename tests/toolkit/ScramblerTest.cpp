/*
 * Checks two ways of scrambling bytes, the text-backed value type and the loading of scrambled
 * pictures. The additive way adds a repeating key to the bytes. The salted way builds on a layer
 * that writes each byte as a hexadecimal product followed by a separator, with multipliers that
 * start from gen_mod of the key. The tests go from that first multiplier through one layer to the
 * whole salted text.
 */
#include "ToolkitTest.h"
#include "toolkit/core/AdditiveScrambler.h"
#include "toolkit/core/BRVSecureDataType.h"
#include "toolkit/core/SaltedScrambler.h"
#include "toolkit/core/ScrambledPictures.h"

#include <algorithm>
#include <climits>

using namespace brv;
using namespace std::string_literals;

namespace {

using ScramblerTest = test::ToolkitTest;
using Bytes = std::vector<std::uint8_t>;

// The separator may be any character that check_del accepts, so the text is made uniform before it
// is compared.
std::string withCommas(std::string text) {
    std::ranges::replace_if(text, check_del, ',');
    return text;
}

TEST_F(ScramblerTest, TheAdditiveKeyRepeatsAndWraps) {
    const std::string key = "\x01\xF0";
    // The key bytes are 1 and 240 and sums wrap at 256: 255 + 1 gives 0, 32 + 240 gives 16, and
    // the third byte meets the 1 again.
    EXPECT_EQ(simple_encrypt(key, Bytes{255, 32, 0, 1, 7}), (Bytes{0, 16, 1, 241, 8}));
    EXPECT_EQ(simple_decrypt(key, Bytes{0, 16, 1, 241, 8}), (Bytes{255, 32, 0, 1, 7}));
    EXPECT_EQ(simple_encrypt(key, "\xFF\x20\0"s), "\0\x10\x01"s);
    EXPECT_EQ(simple_decrypt(key, "\0\x10\x01"s), "\xFF\x20\0"s);
    // An empty key leaves the text as it is.
    EXPECT_EQ(simple_encrypt("", "plain"s), "plain");
}

TEST_F(ScramblerTest, TheFirstMultiplierIsAnOctalNumeralReadAsDecimal) {
    EXPECT_EQ(gen_mod(""), 0);
    // Octal 302 is 194 and octal 610 is 392, but the digits are taken as they stand, as three
    // hundred and two and six hundred and ten.
    EXPECT_EQ(gen_mod("ab"), 302);
    EXPECT_EQ(gen_mod("abc"), 610);
    EXPECT_EQ(gen_mod("\xFF"), 4'294'967'295);
}

TEST_F(ScramblerTest, ALayerWritesEachByteTimesItsMultiplier) {
    // The multipliers are 302, 399, 301 and 398.
    EXPECT_EQ(withCommas(encrypt_logic("ab", "\x01\x02\0\xFF"s)), "12e,31e,0,fffffe72,");
    EXPECT_EQ(decrypt_logic("ab", "12ez31eg0gfffffe72q"), "\x01\x02\0\xFF"s);
}

TEST_F(ScramblerTest, SaltedTextsDifferEveryTimeAndDecodeAlike) {
    for (const std::string& data : {""s, "Zürich \0 42"s}) {
        const std::string text = encrypt("key", data);
        EXPECT_NE(text, encrypt("key", data));
        EXPECT_EQ(decrypt("key", text), data);
        EXPECT_EQ(decrypt("", encrypt("", data)), data);
    }
    // Each encoded byte has one separator, so even empty data carries 32 bytes of its own. A text
    // that decodes to 31 is too short and throws.
    EXPECT_EQ(std::ranges::count_if(encrypt("key", ""), check_del), 32);
    EXPECT_THROW(decrypt("key", encrypt_logic("key", std::string(31, 'a'))), std::out_of_range);
}

TEST_F(ScramblerTest, AnyTextDecodesToSomeBytes) {
    // This key starts at a multiplier of -1.
    EXPECT_EQ(decrypt_logic("\xFF", "80000000z"), "\0"s);
    EXPECT_EQ(decrypt_logic("\0"s, "5z"), "\0"s);
    // Each piece between separators yields a byte, even if it is empty, negative, too long or
    // lacks a separator at the end: five pieces, five bytes.
    EXPECT_EQ(decrypt_logic("ab", "zz-1z123456789abcdefz12e").size(), 5);
}

TEST_F(ScramblerTest, ASecureValueIsTextThatEachGetterReadsInItsOwnWay) {
    struct Case {
        BRVSecureDataType value;
        std::string text;
        int asInt;
        double asDouble;
        bool asBool;
    };
    // The value is kept as text, so a double has six decimals and 0.0000004 becomes zero. Numbers
    // are read from the front, stopping at the first character that doesn't fit, and 1e10 is held
    // at INT_MAX. Text ends at a zero byte.
    Case cases[] = {
        {BRVSecureDataType(), "", 0, 0, false},
        {BRVSecureDataType(true), "1", 1, 1, true},
        {BRVSecureDataType(-12), "-12", -12, -12, false},
        {BRVSecureDataType(2.7), "2.700000", 2, 2.7, false},
        {BRVSecureDataType(0.0000004), "0.000000", 0, 0, false},
        {BRVSecureDataType(" +5 gems"), " +5 gems", 5, 5, false},
        {BRVSecureDataType("gems\0 5"s), "gems", 0, 0, false},
        {BRVSecureDataType(1e10), "10000000000.000000", INT_MAX, 1e10, false},
    };
    for (auto& [value, text, asInt, asDouble, asBool] : cases) {
        EXPECT_EQ(value.getString(), text);
        EXPECT_EQ(value.getInt(), asInt) << text;
        EXPECT_EQ(value.getDouble(), asDouble) << text;
        EXPECT_EQ(value.getBool(), asBool) << text;
        // getBool replaces the stored value, so it has to come after the other getters.
        EXPECT_EQ(value.getInt(), asBool ? 1 : 0) << "reading a bool leaves a bool";

        value.prepare();
        EXPECT_EQ(value.getString(), "");
    }
}

TEST_F(ScramblerTest, AScrambledPictureLoadsOnlyUnderItsKey) {
    const engine::Color4 teal{0, 128, 128};
    const std::string plain = engine::files::read(writePicture(3, 2, teal)).value();
    const std::string path = writeFile("scrambled", simple_encrypt("key", plain));

    const engine::Sprite* sprite = decryptedSprite(path, "key");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{3, 2}));
    // This is the far corner of a 3 x 2 picture, so the whole of it must have been decoded.
    EXPECT_EQ(sprite->getTexture()->takePixels().at(2, 1), teal);

    EXPECT_EQ(decryptedSprite(path, "wrong"), nullptr);
    EXPECT_EQ(decryptedTexture(writeFile("empty", ""), "key"), nullptr);
    EXPECT_EQ(decryptedTexture("missing", "key"), nullptr);
}

} // namespace
