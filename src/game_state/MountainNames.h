#pragma once

#include <string>

/// Joins syllables from the names asset by one of its rules. Without a usable asset the name is a plain one.
std::string drawMountainName();
