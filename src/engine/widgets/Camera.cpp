/*
 * Derives the aspect ratio from the current scene root's size at each call.
 */
#include "engine/widgets/Camera.h"

#include "engine/scene/Scene.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(Camera, Component, backgroundColor);

float Camera::aspect() const {
    const Vec2 screen = Scene::Current().root().size();
    return screen.x / screen.y;
}
