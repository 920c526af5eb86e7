#pragma once

/// A place in the world.
struct WorldConfig {
    int zone = 0;
    int district = 0;
};
