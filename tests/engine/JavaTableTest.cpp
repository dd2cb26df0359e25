/*
 * Registers C++ functions as the methods of a Java class, calls them by name and checks which one
 * answers. The types of the arguments and of the result form the signature that a call looks up. A
 * failed look-up shows in the log.
 */
#include "engine/java/Java.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using JavaTableTest = test::EngineTest;

constexpr java::Class kClass{"com/example/Host"};

TEST_F(JavaTableTest, ACallFindsTheOverloadOfItsSignature) {
    kClass.define("describe", [](const std::string& text, int number, float share, bool flag) {
        return text + std::to_string(number) + (share > 0.5f && flag ? "!" : "?");
    });
    // The same name with another signature joins the first; it does not replace it.
    kClass.define("describe", [](const java::TextMap& pairs) { return pairs.at(0).second; });

    EXPECT_EQ(kClass.call<std::string>("describe", "No. ", 7, 0.75f, true), "No. 7!");
    EXPECT_EQ(kClass.call<std::string>("describe", java::TextMap{{"name", "value"}}), "value");
    EXPECT_THAT(logLines, testing::IsEmpty());
}

TEST_F(JavaTableTest, AMissingMethodIsLoggedAndGivesTheEmptyValue) {
    kClass.define("count", [](int number) { return number; });

    EXPECT_EQ(kClass.call<int>("count", "seven"), 0);
    EXPECT_FALSE(kClass.call<bool>("count", 7));
    EXPECT_EQ(java::Class("com/example/Other").call<int>("count", 7), 0);
    EXPECT_THAT(logLines, testing::ElementsAre("Java: cannot find com/example/Host.count (Ljava/lang/String;)I",
                                               "Java: cannot find com/example/Host.count (I)Z",
                                               "Java: cannot find com/example/Other.count (I)I"));
}

} // namespace
