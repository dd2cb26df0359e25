#pragma once

#include "publisher_kit/OrvixConfig.h"

/// What this game hands the publisher kit, with the keys and hosts of the product settings.
OrvixConfig orvixConfigForVantorra();

/// Installs the game's hooks and starts the kit. The kit's ad pacing counts from this call.
void orvixInitForVantorra();
