#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Enum.h"

struct AudioClipConfig {
    /// What `PlayEffect` is given.
    std::string name;
    /// The key of a built-in sound.
    std::string clip;
    float volume = 1;
    float pitchOffset = 0;
    /// Each play's pitch strays by up to this much either way.
    float pitchRange = 0;
    /// Scaled seconds that must pass between two plays.
    float minimumDelay = 0;
};

struct AudioConfig {
    std::vector<AudioClipConfig> clips;
};

enum class MusicName {
    None,
    GameboardDefault,
    GameboardMountain,
    GameboardPraire,
    GameboardSwamp,
    GameboardCanyon,
    GameboardTaiga,
    GameboardEvent,
    GameboardMiniEvent,
    Homebase,
    Loading,
};
DESCRIBE_ENUM(MusicName, None, GameboardDefault, GameboardMountain, GameboardPraire, GameboardSwamp, GameboardCanyon,
              GameboardTaiga, GameboardEvent, GameboardMiniEvent, Homebase, Loading);
