#pragma once

namespace engine {
class Node;
}

namespace brv {

enum class FAKE_AD_TYPE { BANNER, INTERSTITIAL, VIDEO };

/// How long the placeholder video plays before it removes itself.
constexpr float kFakeVideoSeconds = 5;

/// Shows or removes a placeholder over the running scene. It takes the touches that begin on it, and reports nothing.
void setFakeAd(FAKE_AD_TYPE type, bool show);
/// The placeholder that the running scene shows, or null.
engine::Node* findFakeAd(FAKE_AD_TYPE type);

} // namespace brv
