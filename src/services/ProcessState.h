#pragma once

#include "engine/scene/Scene.h"

/// What the services keep from launch to quit, through every restart.
struct ProcessState : SceneSystem {
    static ProcessState& Get() { return Scene::Current().System<ProcessState>(); }

    std::string sessionId;
    int completedLogins = 0;
    /// The SDK that push messaging and crash reporting share is up.
    bool pushSdkStarted = false;
    std::string pushToken;
};
