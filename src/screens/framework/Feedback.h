#pragma once

/// The sound of a button.
void playClick();

enum class Jolt { Light = 0, Heavy = 2 };

/// Obeys the vibration switch.
void vibrate(Jolt jolt);
