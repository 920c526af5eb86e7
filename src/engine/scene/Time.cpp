/*
 * Forwards to whichever scene is current at the moment of the call and keeps no state of its own,
 * so a scene must exist first.
 */
#include "engine/scene/Time.h"

#include "engine/scene/Scene.h"

double Time::time() {
    return Scene::Current().times().scaled;
}

float Time::deltaTime() {
    return Scene::Current().times().delta;
}

double Time::unscaledTime() {
    return Scene::Current().times().unscaled;
}

float Time::unscaledDeltaTime() {
    return Scene::Current().times().unscaledDelta;
}

double Time::realtime() {
    return Scene::Current().realtime();
}

uint64_t Time::frameCount() {
    return Scene::Current().times().frame;
}

float Time::timeScale() {
    return Scene::Current().times().scale;
}

// Sets the factor alone; the `delta` already reckoned for this frame stays.
void Time::SetTimeScale(float scale) {
    Scene::Current().SetTimeScale(scale);
}
