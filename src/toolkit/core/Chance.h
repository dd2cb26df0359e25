#pragma once

#include <string>
#include <vector>

namespace brv {

/// True with the given probability.
bool chance(double probability);
/// An index, drawn in proportion to the weights; -1 when there are none or they add up to 0.
int chance(const std::vector<double>& weights);

/// Letters and digits.
std::string getRandomString(int length);
std::string getRandomStringLowercase(int length);
std::string getRandomStringUppercase(int length);

} // namespace brv
