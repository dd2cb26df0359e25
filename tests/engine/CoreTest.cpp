/*
 * Checks the engine's plain services: files, JSON, random numbers and callbacks. The file tests
 * write into the writable folder and look at what can be read back or is left there. The others
 * feed edge cases to a few functions and compare the results.
 */
#include "engine/core/Callback.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <set>

using namespace engine;
using namespace std::string_literals;

namespace {

using CoreTest = test::EngineTest;

TEST_F(CoreTest, AWriteThatFailsHalfWayLeavesTheOldFileAndNoDraft) {
    const std::string path = files::writablePath() + "save";
    ASSERT_TRUE(files::write(path, "old\0bytes"s));

    // A limit on the size of files stands in for a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    // Just the soft limit changes, so putting the usual one back needs no privilege. That happens
    // before the checks, which may have to write too.
    const rlimit tight{100, usual.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = files::write(path, std::string(1000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_TRUE(logged("Cannot write " + path + ": File too large"));
    // The zero byte and the text after it must survive as well.
    EXPECT_EQ(files::read(path), "old\0bytes"s);
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(files::writablePath())), 1);
}

TEST_F(CoreTest, AssetsAreFoundThroughTheSearchPathsInOrderAndThenInTheRoot) {
    const std::string& root = files::writablePath();
    // Each file contains its own name, so what is read tells which of the copies was found.
    for (const std::string name : {"first/a", "second/a", "second/b", "a", "b", "c"}) {
        std::filesystem::create_directories(std::filesystem::path(root + name).parent_path());
        ASSERT_TRUE(files::write(root + name, name));
    }
    files::setAssetRoot(root);
    files::setSearchPaths({"first", "second"});

    EXPECT_EQ(files::read("a"), "first/a");
    EXPECT_EQ(files::read("b"), "second/b");
    EXPECT_EQ(files::read("c"), "c");
    for (const char* name : {"", "missing", "first"}) {
        EXPECT_FALSE(files::exists(name)) << name;
        EXPECT_EQ(files::read(name), std::nullopt) << name;
    }
}

TEST_F(CoreTest, NamesFromOutsideCannotLeaveTheAssets) {
    EXPECT_TRUE(files::isAssetName("ui/gem..png"));
    for (const std::string& name : {""s, "/etc/hosts"s, "../up"s, "ui/../../up"s, "ui\0.png"s})
        EXPECT_FALSE(files::isAssetName(name)) << name;
}

TEST_F(CoreTest, DeepNestingIsAParseErrorButBracketsInTextsAreNot) {
    const std::string brackets(100'000, '[');
    // Such depth could exhaust the stack of a recursive parser. In the second text the backslash
    // is itself escaped, so the string ends and the brackets nest; in the third the quote is
    // escaped, so they are plain text.
    EXPECT_TRUE(json::parse(brackets + std::string(100'000, ']')).HasParseError());
    EXPECT_TRUE(json::parse(R"(["\\", )" + brackets).HasParseError());
    EXPECT_FALSE(json::parse(R"(["\")" + brackets + R"("])").HasParseError());
}

TEST_F(CoreTest, AMemberOfTheWrongKindIsAMissingOne) {
    const rapidjson::Document object = json::parse(R"({"one": 1, "half": 0.5, "huge": 1e99, "list": []})");
    EXPECT_EQ(json::findFloat(object, "one"), 1);
    EXPECT_EQ(json::findBool(object, "one"), std::nullopt);
    EXPECT_EQ(json::findString(object, "one"), std::nullopt);
    EXPECT_EQ(json::findInt(object, "half"), std::nullopt);
    // 1e99 is beyond the largest float, so it counts as missing, not as infinity.
    EXPECT_EQ(json::findFloat(object, "huge"), std::nullopt);
    EXPECT_EQ(json::findObject(object, "list"), nullptr);
    EXPECT_EQ(json::find(object["list"], "one"), nullptr);
}

TEST_F(CoreTest, RandomNumbersReachBothEndsOfTheirRangeAndNoFurther) {
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        // The bounds come in reverse here, and both are still included.
        seen.insert(random::integer(1, -1));
        ASSERT_THAT(random::real(2, 3), testing::AllOf(testing::Ge(2), testing::Lt(3)));
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
}

TEST_F(CoreTest, ACallbackKeepsItsCapturesWhileItReplacesItself) {
    auto token = std::make_shared<int>();
    const std::weak_ptr<int> watcher = token;
    Callback<> callback;
    // The callback is the sole owner of the token, so the watcher shows whether the captures still
    // live after the assignment.
    callback = [&callback, &watcher, held = std::move(token)] {
        callback = nullptr;
        EXPECT_FALSE(watcher.expired());
    };
    callback();
    EXPECT_TRUE(watcher.expired());
    // An empty callback may be called and does nothing.
    callback();
}

} // namespace
