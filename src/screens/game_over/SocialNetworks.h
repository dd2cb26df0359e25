#pragma once

#include "game_state/GameData.h"
#include "game_state/ProductSettings.h"

#include <array>

struct SocialNetwork {
    const char* panel;
    const char* invitation;
    bool GameData::GENERAL::*followed;
    std::string ProductSettings::*page;
};

inline constexpr std::array<SocialNetwork, 3> kSocialNetworks{{
    {"gameover/follow/follow_facebook.png", "LIKE PAGE!", &GameData::GENERAL::follow_fb, &ProductSettings::facebookURL},
    {"gameover/follow/follow_twitter.png", "FOLLOW US!", &GameData::GENERAL::follow_twitter,
     &ProductSettings::twitterURL},
    {"gameover/follow/follow_instagram.png", "FOLLOW US!", &GameData::GENERAL::follow_insta,
     &ProductSettings::instagramURL},
}};

/// As indices into `kSocialNetworks`.
std::vector<int> unfollowedNetworks();

/// Opens the makers' page there, and saves that the player follows it.
void followNetwork(int network);
