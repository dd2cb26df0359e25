/*
 * Builds the panel that offers gems for following one social network. The number given to
 * prepare() selects the entry of kSocialNetworks that supplies the panel's picture and the
 * button's invitation, and the same number goes to the owner when the button is pressed. Following
 * and paying are left to the owner.
 */
#include "screens/game_over/ObjectUIFullScreenGameOverFollow.h"

#include "engine/core/Log.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Blink.h"
#include "screens/framework/Pictures.h"
#include "screens/game_over/GameOverStyle.h"
#include "screens/game_over/Offers.h"
#include "screens/game_over/SocialNetworks.h"
#include "toolkit/core/Layout.h"
#include "toolkit/widgets/BRVNodeButton.h"

using namespace engine;

void ObjectUIFullScreenGameOverFollow::prepare(int network) {
    setTexture(kSocialNetworks.at(network).panel);
    removeAllChildren();
    addOffer();
    addButton(network);
}

void ObjectUIFullScreenGameOverFollow::addOffer() {
    const Size size = getContentSize();
    const LabelLayout style{.anchor = kCapitalsAnchor, .size = 0.2f * size.height, .color = colors::kPanelGreen};
    // The word, the gem and the amount are centred as one group, so they need no positions of
    // their own and stay centred when the amount gets wider.
    brv::centerObjectsOnPositionX(size.at(0.7f, 0.7f), 0.04f * size.height,
                                  {addLabel(this, "GET", style),
                                   brv::addSprite(this, pictures::kGem, {.height = 0.2f * size.height}),
                                   addLabel(this, format("+%d", kFollowReward), style)});
}

void ObjectUIFullScreenGameOverFollow::addButton(int network) {
    const Size size = getContentSize();
    const std::string picture = "gameover/follow/button_0.png";
    auto* button = brv::addButton(this, picture, {.at = size.at(0.7f, 0.38f), .height = 0.3f * size.height},
                                  [this, network] { _on_follow(network); });

    // The text is a child of the button, so it is measured by the button's size and not the
    // panel's.
    const Size inside = button->getContentSize();
    Label* text = addLabel(button, kSocialNetworks.at(network).invitation,
                           {.at = inside.centre(),
                            .anchor = kCapitalsAnchor,
                            .size = 0.45f * inside.height,
                            .color = colors::kPanelGreen});
    blinkPicture(button, picture, "gameover/follow/button_1.png");
    // The label is not part of the button's picture, so it needs a blink of its own.
    blinkColor(text);
}
