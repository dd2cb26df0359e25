/*
 * Draws a node into a picture file and offers it to the share sheet. A picture made only for
 * sharing takes the same path, as both the subject and the node that has to stay alive.
 */
#include "screens/framework/Sharing.h"

#include "engine/scene/Weak.h"
#include "toolkit/core/BRVExtPlatform.h"
#include "toolkit/core/Screenshot.h"

using namespace engine;

namespace {
constexpr const char* kShareFile = "share.png";
}

void shareScreenshot(Node* screen, Node* subject, Size size, const std::string& text, const Callback<>& done) {
    brv::createScreenShot(subject, size.width, size.height, kShareFile,
                          whileAlive(screen, [=](RenderTexture*, const std::string& path) {
                              if (!path.empty())
                                  brv::BRVExtPlatform::share(text + " " + kHashtag, path);
                              done();
                          }));
}

void sharePicture(Node* picture, const std::string& text, const Callback<>& done) {
    // The subject is drawn where it stands, so its corner goes to the origin to fill a file of
    // just its size.
    picture->setAnchorPoint({});
    picture->setPosition({});
    shareScreenshot(picture, picture, picture->getBoundingBox().size, text, [=] {
        picture->removeFromParent();
        done();
    });
}
