/*
 * Joins a theme's folder and a picture's name: skin 2 in a cave with "top.png" gives
 * "objects/dungeons/d2/top.png".
 */
#include "gameplay/map/MapRecords.h"

std::string themePicture(int skin, bool cave, const std::string& name) {
    return (cave ? "objects/dungeons/d" : "objects/m") + std::to_string(skin) + '/' + name;
}
