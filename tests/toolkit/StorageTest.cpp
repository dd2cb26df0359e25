/*
 * Checks the layers that keep data in files: JSON documents, files that save themselves, user
 * data, shop items and localized texts. Writable documents are scrambled by default, under a
 * common key or one set for the file's name, so the tests store and read file contents through the
 * matching key. The layers share one policy: damaged or misshapen content gives a default or a log
 * line rather than a crash. Expected texts are compared in full, which also fixes the order of the
 * members.
 */
#include "ToolkitTest.h"
#include "support/StoredFiles.h"
#include "toolkit/core/AdditiveScrambler.h"
#include "toolkit/core/BRVItemData.h"
#include "toolkit/core/BRVLocalization.h"
#include "toolkit/core/BRVUserData.h"

#include <cmath>

using namespace brv;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class StorageTest : public test::ToolkitTest {
protected:
    static constexpr const char* kKey = "common";
    static constexpr const char* kUserKey = "user-key9";

    // Keys are set before a test opens anything. The user data's key is listed under the file's
    // name without its extension.
    StorageTest() { setStorageKeys({.defaultKey = kKey, .fileKeys = {{"user_data", kUserKey}}}); }

    static void store(const std::string& name, const std::string& text, const char* key = kKey) {
        test::storeText(name, key, text);
    }
    static std::string stored(const std::string& name, const char* key = kKey) { return test::storedText(name, key); }
    static BRVJSON open(const std::string& name) {
        BRVJSON json;
        json.prepareRW(name);
        return json;
    }
    static std::string storedUserData() { return stored("user_data.crg", kUserKey); }
};

TEST_F(StorageTest, AMissingDocumentIsCreatedOnlyBySavingAndReadsBackScrambled) {
    BRVJSON json = open("a.crg");
    // An absent file counts as empty but not as a parse error, although the log line speaks of a
    // failed parse. Opening it creates nothing on disk.
    EXPECT_TRUE(json.getJSONEmpty());
    EXPECT_FALSE(json.getJSONParseError());
    EXPECT_FALSE(engine::files::exists(pathOf("a.crg")));
    EXPECT_TRUE(logged("BRV JSON :: Parse failed for file a.crg."));

    json.getJSONDocument() = parseJSON(R"({ "name": "Zürich", "gems": [1, 2] })", false);
    EXPECT_TRUE(json.save());
    const std::string compact = R"({"name":"Zürich","gems":[1,2]})";
    // The raw bytes are compared here, so the file must really be scrambled, and with the common
    // key.
    EXPECT_EQ(contentOf("a.crg"), simple_encrypt(kKey, compact));
    EXPECT_EQ(open("a.crg").getJSONString(false), compact);
    EXPECT_TRUE(logged("BRV JSON :: Parse successful for file a.crg. File opened in read write mode."));
}

TEST_F(StorageTest, APlainDocumentIsPrettyPrintedWithItsTextsUntouched) {
    BRVJSON json;
    json.setJSONEncrypted(false);
    json.prepareRW("a.json");
    // The text holds a brace, a comma, an escaped quote and a backslash, which a printer that
    // looked at single characters would take for structure.
    const std::string compact = R"({"a":"{,\":]\\","b":[1,2],"c":{}})";
    json.getJSONDocument() = parseJSON(compact, false);
    json.save();

    EXPECT_EQ(contentOf("a.json"), "{\n"
                                   R"(    "a": "{,\":]\\",)"
                                   "\n    \"b\": [\n        1,\n        2\n    ],\n    \"c\": {\n        \n    }\n}");
    json.prepareRW("a.json");
    EXPECT_EQ(json.getJSONString(false), compact);
}

TEST_F(StorageTest, AnAssetIsNeitherDescrambledNorWritten) {
    BRVJSON json;
    // The file is plain and the encryption flag is left as it was, so reading as an asset must
    // skip the descrambling by itself.
    json.prepareRO(writeFile("asset.json", "[1]"));
    EXPECT_EQ(json.getJSONString(false), "[1]");
    EXPECT_FALSE(json.save("[2]"));
    EXPECT_EQ(contentOf("asset.json"), "[1]");
    EXPECT_TRUE(logged("is opened in read only mode. Data write failed."));
}

TEST_F(StorageTest, DamagedFilesLeaveANullRootAndMissingOnesTheOldRoot) {
    store("good.crg", "[1]");
    store("empty.crg", "");
    store("cut.crg", R"({"a":)");
    store("other_key.crg", R"({"a":1})", "wrong");
    store("infinite.crg", R"({"a":[9e308]})");
    // Half a million nested arrays would exhaust the stack if each level were a nested call. 9e308
    // in the file before is beyond the range of a double.
    store("deep.crg", std::string(500'000, '[') + std::string(500'000, ']'));

    for (const char* name : {"empty.crg", "cut.crg", "other_key.crg", "infinite.crg", "deep.crg"}) {
        // Starting from a document that holds [1] shows that the old root is really cleared, and
        // not just null from the beginning.
        BRVJSON json = open("good.crg");
        json.prepareRW(name);
        EXPECT_TRUE(json.getJSONParseError()) << name;
        EXPECT_FALSE(json.getJSONEmpty()) << name;
        EXPECT_TRUE(json.getJSONDocument().IsNull()) << name;
    }
    BRVJSON json = open("good.crg");
    json.prepareRW("missing.crg");
    // Unlike a damaged file, an absent one leaves the document that was loaded before.
    EXPECT_EQ(json.getJSONString(false), "[1]");
}

TEST_F(StorageTest, AFailedSaveIsReportedAndLeavesTheOldFile) {
    store("a.crg", "[1,2]");
    BRVJSON json = open("a.crg");
    // JSON has no form for NaN or infinity, so the save is refused before the old file is touched.
    for (const double number : {std::nan(""), HUGE_VAL}) {
        json.getJSONDocument()[1].SetDouble(number);
        EXPECT_FALSE(json.save());
    }
    EXPECT_EQ(stored("a.crg"), "[1,2]");
    EXPECT_EQ(countLogged("Data write failed."), 2);

    EXPECT_FALSE(open("no_folder/a.crg").save());
    EXPECT_TRUE(logged("Data write failed for file no_folder/a.crg."));
}

TEST_F(StorageTest, AFileIsCreatedAtOnceAndSavedWhenItGoesAway) {
    {
        BRVFile file;
        file.init("list", /*objectRoot=*/false);
        EXPECT_EQ(stored("list.crg"), "[]");
        // New values need the allocator of the document that will own them. Nothing saves the
        // change here but the end of the scope.
        file.document().PushBack(7, file.document().GetAllocator());
    }
    EXPECT_EQ(stored("list.crg"), "[7]");
}

TEST_F(StorageTest, AFileOfTheWrongShapeStartsAfresh) {
    // The three cases are unreadable text, an array where an object is wanted, and a bare number.
    // The temporary file object is gone at the end of its statement, so the content checked is
    // what it leaves behind.
    for (const char* content : {"{oops", "[1]", "3"}) {
        store("odd.crg", content);
        BRVFile().init("odd", /*objectRoot=*/true);
        EXPECT_EQ(stored("odd.crg"), "{}") << content;
    }
}

TEST_F(StorageTest, UserDataStoresFallbacksAndKeepsEachKeyInItsPlace) {
    BRVUserData& data = BRVUserData::getInstance();
    EXPECT_EQ(storedUserData(), "{}");

    // Asking for an unknown key writes the fallback to the file, so getters change the stored data
    // as well. The 2 is stored as a double, hence 2.0.
    EXPECT_TRUE(data.getBool("a", true));
    EXPECT_EQ(data.getString("b", "x"), "x");
    EXPECT_EQ(data.getDouble("c", 2), 2);
    EXPECT_EQ(storedUserData(), R"({"a":true,"b":"x","c":2.0})");

    // The new value has another type but stays in the first place. Below, both the key and the
    // text end at their zero byte, so this sets b to y.
    data.setInt("a", 3);
    data.setString(std::string("b\0c", 3), std::string("y\0z", 3));
    EXPECT_EQ(storedUserData(), R"({"a":3,"b":"y","c":2.0})");
}

TEST_F(StorageTest, UserDataOfAnotherKindReadsAsTheFallback) {
    // The file has to exist before the first getInstance(), which loads it.
    store("user_data.crg", R"({"one":1,"text":"5","huge":1e40})", kUserKey);
    BRVUserData& data = BRVUserData::getInstance();

    EXPECT_EQ(data.getInt("one", 9), 1);
    EXPECT_EQ(data.getDouble("one", 9), 1);
    // A whole number can be read as a double, but as a bool it gives false and not the fallback.
    // 1e40 is no int, so getInt falls back to 9.
    EXPECT_FALSE(data.getBool("one", true));
    EXPECT_EQ(data.getString("one", "none"), "none");
    EXPECT_EQ(data.getInt("text", 9), 9);
    EXPECT_EQ(data.getInt("huge", 9), 9);
    EXPECT_EQ(data.getDouble("text", 9), 9);
}

TEST_F(StorageTest, UserDataHoldsChangesBackWithoutAutoSaveAndABadNumberBlocksNone) {
    BRVUserData& data = BRVUserData::getInstance();
    data.setAutoSave(false);
    data.setBool("a", false);
    // A NaN kept in the document would make each later save fail. It is left out, and the next
    // save writes the other two values.
    data.setDouble("bad", std::nan(""));
    EXPECT_EQ(storedUserData(), "{}");

    data.setAutoSave(true);
    data.setInt("b", 1);
    EXPECT_EQ(storedUserData(), R"({"a":false,"b":1})");
}

TEST_F(StorageTest, ItemsAreDeclaredUnlockedAndSelected) {
    BRVItemData items;
    items.preload("hats", "cap", 10);
    EXPECT_EQ(stored("item_data.crg"), R"({"hats":{"cap":{"locked":true,"selected":false,"price":10}}})");
    // The price is stored as a 32-bit int and wraps: 3000000000 - 4294967296 = -1294967296.
    items.preload("hats", "crown", 3'000'000'000);

    // initial unlocks and selects an item only while its category has none selected, so the second
    // call leaves the crown locked.
    items.initial("hats", "cap");
    items.initial("hats", "crown");
    items.select("hats", "crown");
    EXPECT_TRUE(logged("ITEM DATA :: can't select item crown because it's locked."));
    EXPECT_EQ(items.getSelectedItem("hats"), "cap");

    items.unlock("hats", "crown");
    items.select("hats", "crown");
    // Declaring a known item again changes its price and leaves it unlocked.
    items.preload("hats", "cap", 150);
    // A second object reads the file while the first still lives, so the changes were saved as
    // they were made.
    EXPECT_THAT(BRVItemData().getAllItems("hats"),
                ElementsAre(BRVItemData::Item{"hats", "cap", false, false, 150},
                            BRVItemData::Item{"hats", "crown", true, false, -1'294'967'296}));
}

TEST_F(StorageTest, UnknownAndMisshapenItemsAreLoggedAndCanBeDeclaredAgain) {
    store("item_data.crg", R"({"shoes":4,"hats":{"odd":[],"hidden":{"selected":true,"locked":true,"price":"x"},)"
                           R"("bare":{"selected":true}}})");
    BRVItemData items;

    // The hidden item is marked as selected too, but it is also locked and so is passed over.
    EXPECT_EQ(items.getSelectedItem("hats"), "bare");
    EXPECT_EQ(items.getItemData("hats", "hidden").price, 0);
    EXPECT_EQ(items.getItemData("hats", "odd"), BRVItemData::Item());
    EXPECT_TRUE(logged("ITEM DATA :: can't find item odd."));
    items.select("shoes", "boots");
    EXPECT_THAT(items.getAllItems("shoes"), IsEmpty());
    // One line comes from select and one from getAllItems.
    EXPECT_EQ(countLogged("ITEM DATA :: can't find category shoes."), 2);

    items.preload("shoes", "boots", 5);
    items.preload("hats", "bare", 6);
    // Declaring replaces the number that stood in the category's place. For the bare item it adds
    // what is lacking, locked and a price, and keeps the selection.
    EXPECT_EQ(items.getItemData("shoes", "boots"), (BRVItemData::Item{"shoes", "boots", false, true, 5}));
    EXPECT_EQ(items.getItemData("hats", "bare"), (BRVItemData::Item{"hats", "bare", true, true, 6}));
}

TEST_F(StorageTest, TextsComeOnlyFromTheCurrentLanguageWhichFallsBackToEnglish) {
    BRVLocalization texts;
    texts.prepare(writeFile("texts.json", R"({"en": {"font": "a.ttf", "keys": {"play": "Play", "quit": "Quit"}},
                                              "de": {"font": "b.ttf", "keys": {"play": "Spielen", "odd": 1}}})"));
    // No language is current until one is set, so even a known key gives the placeholder.
    EXPECT_EQ(texts.getLocalizedStringForKey("play"), "#####");

    texts.setCurrentLanguage("de");
    EXPECT_EQ(texts.getLanguageFont(), "b.ttf");
    EXPECT_EQ(texts.getLocalizedStringForKey("play"), "Spielen");
    // English has this key, but single texts don't fall back to it. A text that isn't a string
    // counts as absent too.
    EXPECT_EQ(texts.getLocalizedStringForKey("quit"), "#####");
    EXPECT_EQ(texts.getLocalizedStringForKey("odd"), "#####");

    // Language codes are case-sensitive, so this one is unknown and English takes over.
    texts.setCurrentLanguage("DE");
    EXPECT_EQ(texts.getLanguageCode(), "en");
    EXPECT_TRUE(logged("BRV LOCALIZATION ::  Language load failed. Setting default language."));
    EXPECT_TRUE(logged("BRV LOCALIZATION :: Language loaded. Current language: en."));
}

TEST_F(StorageTest, WithoutEnglishEveryTextIsAPlaceholder) {
    // An unknown language falls back to English, which here is absent or not an object, or the
    // root is no object at all. The German text must not step in.
    for (const char* content : {R"({"de": {"keys": {"play": "Spielen"}}})", R"({"en": 1})", "[]", ""}) {
        BRVLocalization texts;
        texts.prepare(writeFile("texts.json", content));
        texts.setCurrentLanguage("fr");
        EXPECT_EQ(texts.getLocalizedStringForKey("play"), "#####") << content;
    }
}

} // namespace
