#pragma once

#include "toolkit/core/BRVExtPlatform.h"

/// The maps and the saved game, named and unscrambled, for a bug report. Missing and damaged files are left out.
brv::BRVExtPlatform::TextPairs savedFilesAsText();
