#pragma once

// What the game-over panels ask and pay, in gems.

constexpr int kParcelPrice = 150;
constexpr int kSpeedUpPrice = 50;
constexpr int kVideoReward = 30;
constexpr int kFollowReward = 50;
