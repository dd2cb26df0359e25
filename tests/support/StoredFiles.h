#pragma once

#include "engine/core/Files.h"
#include "toolkit/core/AdditiveScrambler.h"

#include <gtest/gtest.h>

namespace test {

/// Puts a scrambled file into the data folder, as an earlier run would have left it.
inline void storeText(const std::string& name, const std::string& key, const std::string& text) {
    ASSERT_TRUE(engine::files::write(engine::files::writablePath() + name, brv::simple_encrypt(key, text)));
}

/// Empty when there is no such file.
inline std::string storedText(const std::string& name, const std::string& key) {
    return brv::simple_decrypt(key, engine::files::read(engine::files::writablePath() + name).value_or(""));
}

} // namespace test
