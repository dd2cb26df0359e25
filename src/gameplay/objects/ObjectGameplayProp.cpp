/*
 * Sets up a wall decoration from a picture, a width, a tint and a collision index.
 */
#include "gameplay/objects/ObjectGameplayProp.h"

#include "gameplay/objects/Style.h"

void ObjectGameplayProp::prepare(const std::string& file, float width, engine::Color3 tint, int collisionIndex) {
    setObjectBaseCollisionIndex(collisionIndex);
    setTexture(file);
    fitWidth(this, width);
    setColor(tint);
}
