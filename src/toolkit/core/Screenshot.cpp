#include "toolkit/core/Screenshot.h"

using namespace engine;

namespace brv {

void createScreenShot(Node* node, float width, float height, const std::string& fileName,
                      const ScreenShotCallback& done) {
    auto* picture = create<RenderTexture>(static_cast<int>(width), static_cast<int>(height));
    picture->capture(*node);
    picture->saveToFile(fileName, done);
}

void createScreenShot(Node* node, const std::string& fileName, const ScreenShotCallback& done) {
    createScreenShot(node, node->getContentSize().width, node->getContentSize().height, fileName, done);
}

} // namespace brv
