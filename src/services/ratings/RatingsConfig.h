#pragma once

#include "state/prerequisites/IPrerequisite.h"

/// When the game may ask for a rating, and where each answer leads. "%%bundleId%%" in an address stands for the
/// app's identifier.
struct RatingsConfig {
    static constexpr const char* BUNDLE_ID_TOKEN = "%%bundleId%%";

    /// Absent passes.
    Prerequisites prereqs;
    /// Days played.
    std::vector<int32_t> promptingDays;
    std::string rateUrlAndroid;
    std::string rateUrlIOS;
    std::string rateUrlWeb;
    std::string feedbackUrlAndroid;
    std::string feedbackUrlIOS;
    std::string feedbackUrlWeb;
    std::string supportUrlAndroid;
    std::string supportUrlIOS;
    std::string supportUrlWeb;
};
