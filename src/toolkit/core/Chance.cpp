/*
 * Turns raw random numbers into yes-or-no draws, weighted picks and random texts.
 */
#include "toolkit/core/Chance.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <numeric>

using namespace engine;

namespace brv {

namespace {

std::string randomString(std::string_view alphabet, int length) {
    std::string text;
    for (int i = 0; i < length; ++i)
        text += random::pick(alphabet);
    return text;
}

} // namespace

bool chance(double probability) {
    const auto share = static_cast<float>(std::clamp(probability, 0.0, 1.0));
    // The draw can be 0, which `>=` would accept, so a probability of 0 is ruled out first.
    return share != 0 && share >= static_cast<float>(random::next()) * 0x1p-32f;
}

int chance(const std::vector<double>& weights) {
    const double low = random::next();
    const double high = random::next();
    // Joins the two draws into one finer fraction, with `high` as the leading part.
    const double draw = (low + high * 0x1p32) * 0x1p-64;

    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    if (sum == 0)
        return -1;

    double reached = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Each index owns the stretch up to its running share. Weights 1 and 3 give the bounds
        // 0.25 and 1, so a draw of 0.6 picks index 1.
        reached += weights[i] * (1 / sum);
        if (draw <= reached)
            return static_cast<int>(i);
    }
    return 0;
}

std::string getRandomString(int length) {
    return randomString("1234567890qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM", length);
}

std::string getRandomStringLowercase(int length) {
    return randomString("qwertyuiopasdfghjklzxcvbnm", length);
}

std::string getRandomStringUppercase(int length) {
    return randomString("QWERTYUIOPASDFGHJKLZXCVBNM", length);
}

} // namespace brv
