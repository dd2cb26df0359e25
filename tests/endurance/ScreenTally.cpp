#include "endurance/ScreenTally.h"

#include "app/GDPRView.h"
#include "app/SceneSplash.h"
#include "gameplay/layers/LayerGameplayRevive.h"
#include "gameplay/map/LayerGameplayLoading.h"
#include "gameplay/objects/ObjectGameplayMountainInfo.h"
#include "gameplay/objects/ObjectGameplayTutorial.h"
#include "screens/game_over/LayerUIFullScreenGameOver.h"
#include "screens/game_over/LayerUIFullScreenGameOverDungeon.h"
#include "screens/game_over/ObjectUIFullScreenGameOverAds.h"
#include "screens/game_over/ObjectUIFullScreenGameOverDungeon.h"
#include "screens/game_over/ObjectUIFullScreenGameOverDungeonInfo.h"
#include "screens/game_over/ObjectUIFullScreenGameOverFollow.h"
#include "screens/game_over/ObjectUIFullScreenGameOverGift.h"
#include "screens/game_over/ObjectUIFullScreenGameOverPostage.h"
#include "screens/game_over/ObjectUIFullScreenGameOverQuests.h"
#include "screens/game_over/ObjectUIFullScreenGameOverShareGameplay.h"
#include "screens/game_over/ObjectUIFullScreenGameOverShareItem.h"
#include "screens/menu/LayerUIFullScreenCustomize.h"
#include "screens/menu/LayerUIFullScreenProgress.h"
#include "screens/menu/LayerUIFullScreenRate.h"
#include "screens/menu/LayerUIFullScreenSettings.h"
#include "screens/menu/LayerUIFullScreenShop.h"
#include "screens/menu/LayerUIMenu.h"
#include "screens/menu/LayerUIPopupCustomizeExplain.h"
#include "screens/menu/LayerUIPopupQuit.h"
#include "screens/rewards/LayerUIFullScreenGift.h"
#include "screens/rewards/LayerUIFullScreenNewItem.h"
#include "screens/rewards/LayerUIFullScreenNewItemDungeon.h"
#include "screens/rewards/LayerUIFullscreenMountainBox.h"
#include "screens/rewards/LayerUIPopupDungeons.h"
#include "screens/rewards/LayerUIPopupQuests.h"
#include "support/Finders.h"

#include <typeinfo>

namespace endurance {

namespace {

/// Every screen, popup and panel that a player can come across.
const std::array kScreens{&typeid(SceneSplash),
                          &typeid(GDPRView),
                          &typeid(LayerGameplayLoading),
                          &typeid(ObjectGameplayTutorial),
                          &typeid(ObjectGameplayMountainInfo),
                          &typeid(LayerGameplayRevive),
                          &typeid(LayerUIMenu),
                          &typeid(LayerUIFullScreenCustomize),
                          &typeid(LayerUIFullScreenProgress),
                          &typeid(LayerUIFullScreenRate),
                          &typeid(LayerUIFullScreenSettings),
                          &typeid(LayerUIFullScreenShop),
                          &typeid(LayerUIPopupCustomizeExplain),
                          &typeid(LayerUIPopupQuit),
                          &typeid(LayerUIFullScreenGift),
                          &typeid(LayerUIFullScreenNewItem),
                          &typeid(LayerUIFullScreenNewItemDungeon),
                          &typeid(LayerUIFullscreenMountainBox),
                          &typeid(LayerUIPopupDungeons),
                          &typeid(LayerUIPopupQuests),
                          &typeid(LayerUIFullScreenGameOver),
                          &typeid(LayerUIFullScreenGameOverDungeon),
                          &typeid(ObjectUIFullScreenGameOverAds),
                          &typeid(ObjectUIFullScreenGameOverDungeon),
                          &typeid(ObjectUIFullScreenGameOverDungeonInfo),
                          &typeid(ObjectUIFullScreenGameOverFollow),
                          &typeid(ObjectUIFullScreenGameOverGift),
                          &typeid(ObjectUIFullScreenGameOverPostage),
                          &typeid(ObjectUIFullScreenGameOverQuests),
                          &typeid(ObjectUIFullScreenGameOverShareGameplay),
                          &typeid(ObjectUIFullScreenGameOverShareItem)};

} // namespace

void ScreenTally::look() {
    static_assert(std::tuple_size_v<decltype(kScreens)> <= decltype(_seen)().size());
    if (_seen.count() == kScreens.size())
        return;
    for (const engine::Node* node : test::findAll<engine::Node>())
        for (std::size_t i = 0; i < kScreens.size(); ++i)
            _seen[i] = _seen[i] || typeid(*node) == *kScreens[i];
}

std::vector<std::string> ScreenTally::unseen() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < kScreens.size(); ++i)
        if (!_seen[i])
            names.emplace_back(kScreens[i]->name());
    return names;
}

} // namespace endurance
