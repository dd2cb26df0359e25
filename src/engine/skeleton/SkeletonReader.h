#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// Throws a `std::runtime_error` that says what is wrong with the files.
SkeletonData readSkeleton(const std::string& skeletonPath, const std::string& atlasPath);

} // namespace engine
