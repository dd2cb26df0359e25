#pragma once

#include "toolkit/widgets/BRVNodeLayer.h"

/// The publisher's mark. It stays until another scene replaces it.
class SceneSplash : public brv::BRVNodeLayer {
public:
    void prepare(float delay, engine::Callback<> afterDelay);
};
