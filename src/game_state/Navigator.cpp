/*
 * Keeps a borrowed pointer to the installed navigator, with a do-nothing one behind it.
 */
#include "game_state/Navigator.h"

namespace {
Navigator* installed = nullptr;
}

Navigator& Navigator::current() {
    static Navigator nowhere;
    return installed ? *installed : nowhere;
}

void Navigator::install(Navigator* navigator) {
    installed = navigator;
}
