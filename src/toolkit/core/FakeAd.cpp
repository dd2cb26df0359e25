/*
 * Puts placeholder ads over the running scene and takes them away again. No flag records what is
 * shown: setFakeAd asks findFakeAd for a node with the type's name in the running scene, then adds
 * or removes it. designOf ties a type to that name, a height and a fill function, which addFakeAd
 * hands to the button as its on_create callback. The interstitial's X and the end of the video's
 * bar close their own ad by calling setFakeAd again.
 */
#include "toolkit/core/FakeAd.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "toolkit/core/Decorations.h"
#include "toolkit/core/ZOrder.h"
#include "toolkit/widgets/BRVNodeButton.h"

using namespace engine;

namespace brv {

namespace {

constexpr Color3 kDark{31, 31, 31};
constexpr Color3 kLight{255, 255, 255};

void addCaption(Node* ad, const std::string& text, float heightShare) {
    addBackground(ad, kDark);
    addText(ad, text, heightShare, 0)->setColor(kLight);
}

void fillBanner(Node* ad) {
    addCaption(ad, "BANNER", 0.5f);
}

void fillInterstitial(Node* ad) {
    addCaption(ad, "INTERSTITIAL", 0.06f);

    const Size size = ad->getContentSize();
    const float side = 0.06f * size.height;
    // For an ad 1000 units high, side is 60, so the button is 60 units square and placed 60 units
    // in from the right and top edges.
    Node* close = addButton(ad, "", {.at = {size.width - side, size.height - side}, .width = side, .height = side},
                            [] { setFakeAd(FAKE_AD_TYPE::INTERSTITIAL, false); });
    addText(close, "X", 0.5f, 0)->setColor(kDark);
}

void fillVideo(Node* ad) {
    addCaption(ad, "VIDEO", 0.06f);

    const Size size = ad->getContentSize();
    Node* bar =
        addSprite(ad, "", {.at = size.at(0.5f, 0.4f), .width = 0.4f * size.height, .height = 0.02f * size.height});
    // The bar's width shrinks to 0 while its height keeps its scale. The call must come last in
    // the sequence, since it removes the ad that holds this bar.
    bar->runAction(sequence(
        {scaleTo(kFakeVideoSeconds, 0, bar->getScaleY()), call([] { setFakeAd(FAKE_AD_TYPE::VIDEO, false); })}));
}

struct Design {
    const char* name;
    /// Of the scene, from its bottom edge.
    float heightShare;
    void (*fill)(Node*);
};

Design designOf(FAKE_AD_TYPE type) {
    if (type == FAKE_AD_TYPE::BANNER)
        return {"brv_fake_ad_banner", 0.1f, fillBanner};
    if (type == FAKE_AD_TYPE::INTERSTITIAL)
        return {"brv_fake_ad_interstitial", 1, fillInterstitial};
    // The video is the fallback for a value that matches neither test above.
    return {"brv_fake_ad_video", 1, fillVideo};
}

void addFakeAd(Scene* scene, const Design& design) {
    const Size size = scene->getContentSize();
    brv_button record;
    record.x = 0.5f * size.width;
    record.anchor_y = 0;
    record.color = kDark;
    record.width = size.width;
    record.height = design.heightShare * size.height;
    record.on_create = design.fill;

    BRVNodeButton* ad = createButton(record, /*centre=*/true);
    scene->addChild(ad, kTopmost);
    // findFakeAd searches for this name. Without it a second show would stack another ad, and
    // hiding would find nothing.
    ad->setName(design.name);
    ad->setButtonAnimationEnabled(false);
}

} // namespace

void setFakeAd(FAKE_AD_TYPE type, bool show) {
    Scene* scene = Director::getInstance().getRunningScene();
    Node* shown = findFakeAd(type);
    // Asking for the state that already holds does nothing, and neither does a call without a
    // running scene.
    if (shown && !show)
        shown->removeFromParent();
    else if (!shown && show && scene)
        addFakeAd(scene, designOf(type));
}

Node* findFakeAd(FAKE_AD_TYPE type) {
    Scene* scene = Director::getInstance().getRunningScene();
    return scene ? scene->getChildByName(designOf(type).name) : nullptr;
}

} // namespace brv
