#pragma once

#include "toolkit/widgets/BRVNodeButton.h"

/// How long a button that has just come up under the finger takes no tap: longer than the gap between the two taps
/// of a quick double tap, and short enough that a deliberate next press still counts.
constexpr float kSecondTapSeconds = 0.5f;

/// For a button that replaces, under the same finger, one whose press spent gems or could not be undone: the second
/// tap of a double tap meant as one press then lands on nothing. A button that takes no touches is left so.
void ignoreSecondTap(brv::BRVNodeButton* button);
