#include "toolkit/core/Screenshot.h"

using namespace engine;

namespace brv {

namespace {

/// In pixels. No larger picture could be loaded again.
constexpr float kLongestSide = 8192;

/// 0, which fails the shot, for a length that no picture can have.
int wholePixels(float length) {
    return length > 0 && length <= kLongestSide ? static_cast<int>(length) : 0;
}

} // namespace

void createScreenShot(Node* node, float width, float height, const std::string& fileName,
                      const ScreenShotCallback& done) {
    auto* picture = create<RenderTexture>(wholePixels(width), wholePixels(height));
    picture->capture(*node);
    picture->saveToFile(fileName, done);
}

void createScreenShot(Node* node, const std::string& fileName, const ScreenShotCallback& done) {
    createScreenShot(node, node->getContentSize().width, node->getContentSize().height, fileName, done);
}

} // namespace brv
