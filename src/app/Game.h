#pragma once

#include <filesystem>

#include "engine/scene/Scene.h"
#include "platform/Platform.h"

class AudioDevice;

/// What the player may choose on the command line.
struct GameOptions {
    std::filesystem::path dataFolder{};
    /// Laid over the built-in assets.
    std::filesystem::path assetsFolder{};
    Platform platform = Platform::Android;
};

/// What differs between a game in a window and one that a script plays.
struct GameHost {
    std::shared_ptr<Clock> clock;
    uint64_t seed = 0;
    /// Empty for that of this computer.
    std::string language{};
    /// Null for silence.
    std::shared_ptr<AudioDevice> audio{};
    std::function<void(const std::string& url)> openUrl{};
};

/// The whole game: its services, chosen here, and the scene that runs on them.
class Game : Tracked {
public:
    /// Throws, in words for the player, when the data folder is in use or cannot be read.
    Game(const GameOptions& options, const GameHost& host);

    Scene& scene() { return m_scene; }
    /// Builds the first scene. Throws, in words for the player, when the environment file cannot be read.
    void Start();

private:
    Scene m_scene;
};
