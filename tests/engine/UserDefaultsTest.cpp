/*
 * Checks that UserDefaults brings back what was flushed to its JSON file and falls back to the
 * caller's default otherwise.
 */
#include "engine/services/UserDefaults.h"

#include "engine/core/Files.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using UserDefaultsTest = test::EngineTest;

TEST_F(UserDefaultsTest, WhatWasFlushedIsThereAtTheNextStart) {
    const std::string path = files::writablePath() + "defaults.json";
    UserDefaults first(path);
    first.setInteger("a \"quoted\" key", -7);
    ASSERT_TRUE(first.flush());
    first.setInteger("late", 1);

    // Opened while first is still alive, so the unflushed "late" cannot have reached the file.
    const UserDefaults second(path);
    EXPECT_EQ(second.getInteger("a \"quoted\" key"), -7);
    EXPECT_EQ(second.getInteger("late", 5), 5);
    // The path leads below a plain file, where nothing can be written.
    EXPECT_FALSE(UserDefaults(path + "/not a folder").flush());
}

TEST_F(UserDefaultsTest, WhatIsBrokenCountsAsNeverSet) {
    const std::string path = files::writablePath() + "defaults.json";
    // Among these are a cut off object, a number given as text and one beyond the 2147483647 of a
    // 32-bit integer.
    for (const char* content : {"", "[1]", R"({"key": 1)", R"({"key": "1"})", R"({"key": 9999999999})"}) {
        ASSERT_TRUE(files::write(path, content));
        EXPECT_EQ(UserDefaults(path).getInteger("key", 5), 5) << content;
    }
}

} // namespace
