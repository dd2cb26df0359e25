#pragma once

/// Brings the numbers of a loaded `GameData` into the ranges that the game relies on. What the game itself has saved
/// is in range already. The lists of skins and mountains must not be empty.
void repairSave();
