#pragma once

#include "ads/adhoc/config/AdHocOfferConfig.h"

/// An offer of one fixed video.
struct AdHocVideoOfferConfig : public AdHocOfferConfig, public IVideoOfferConfig {
    std::string GetName() const override { return name; }
    std::string GetRewardVideoName() const override { return rewardVideoName; }
    std::string GetPlacementName() const override { return placementName; }
    int GetBonusMultiplier() const override { return bonusMultiplier; }

    std::string rewardVideoName;
    int bonusMultiplier = 0;
    std::string placementName;
};

/// An offer whose video is chosen by where a property of the player lies among ranges.
struct AdHocVideoOfferRangeSetConfig : public AdHocOfferConfig, public IVideoOfferConfig {
    /// A half-open range [rangeStart, rangeEnd) and the video of the values in it.
    struct VideoOfferCurvePoint {
        bool Compare(double value) const { return rangeStart <= value && value < rangeEnd; }

        double rangeStart = 0;
        double rangeEnd = 0;
        std::string rewardVideoName;
    };

    static constexpr std::string_view PRESTIGE_LEVEL_USER_PROPERTY_KEY = "PrestigeLevel";
    /// The properties that can be compared.
    static const std::vector<std::string> m_supportedProperties;

    std::string GetName() const override { return name; }
    /// The video of the first range that holds the value; empty when none does, or when the property is not one
    /// that can be compared (an error).
    std::string GetRewardVideoName() const override;
    std::string GetPlacementName() const override { return placementName; }
    int GetBonusMultiplier() const override { return bonusMultiplier; }

    /// The compared value; false when the property is not supported.
    bool TryGetUserPropertyToCompareValue(double& value) const;

    int bonusMultiplier = 0;
    std::string placementName;
    std::string userPropertyToCompareKey;
    std::vector<VideoOfferCurvePoint> rangeSet;
};
