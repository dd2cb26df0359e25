#pragma once

#include <bitset>
#include <string>
#include <vector>

namespace endurance {

/// Which of the game's screens have been seen. It holds no pointers, so processes can share it.
class ScreenTally {
public:
    /// Notes those that are showing now.
    void look();
    std::vector<std::string> unseen() const;

private:
    std::bitset<64> _seen;
};

} // namespace endurance
