#pragma once

/// Brings the numbers of a loaded `GameData` into the ranges that the game relies on. The lists of skins and
/// mountains must not be empty.
void repairSave();
