/*
 * Lists the networks not yet followed and records a follow, reaching each network's flag and page
 * through member pointers in its table entry.
 */
#include "screens/game_over/SocialNetworks.h"

#include "toolkit/core/BRVExtPlatform.h"

std::vector<int> unfollowedNetworks() {
    std::vector<int> networks;
    for (int network = 0; network < std::ssize(kSocialNetworks); ++network) {
        if (!(GameData::general.*kSocialNetworks[network].followed))
            networks.push_back(network);
    }
    return networks;
}

void followNetwork(int network) {
    const SocialNetwork& chosen = kSocialNetworks.at(network);
    // The press itself counts as following: nothing is awaited from the page.
    GameData::general.*chosen.followed = true;
    brv::BRVExtPlatform::openURL(ProductSettings::current().*chosen.page);
    GameData::save();
}
