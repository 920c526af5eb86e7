#pragma once

#include <optional>

#include "framework/GameMode.h"
#include "state/prerequisites/IPrerequisite.h"

class IEffect;

/// The currencies that the code knows by name.
namespace ResourceName {

inline const std::string POINTS = "Points";
inline const std::string PREMIUM = "Premium";
inline const std::string WORKERS = "Workers";

} // namespace ResourceName

namespace ResourceTag {

/// A gain made with real money counts as bought instead of earned.
inline constexpr std::string_view TRACK_BOUGHT = "TrackBought";
inline constexpr std::string_view TRACK_SPEND = "TrackSpend";
/// Texts show the icon before the amount instead of the name after it.
inline constexpr std::string_view ICONIZED_NAME = "IconizedName";
/// Sprite and text keys carry the live event's template name, in the main game too.
inline constexpr std::string_view EVENT = "Event";

} // namespace ResourceTag

/// The base values of a resource's generator traits: `bonus` is granted every `interval` seconds.
struct ResourceGeneratorConfig {
    int bonus = 0;
    int interval = 0;
};

struct ResourceConfig {
    bool IsActive() const;
    bool HasTag(std::string_view tag) const;

    std::string name;
    /// `Default` keeps the resource in the main game's save in every mode.
    GameMode gameMode = GameMode::None;
    /// They gate the boosts and the generator.
    Prerequisites prereqs;
    std::vector<std::string> tags;
    std::shared_ptr<ResourceGeneratorConfig> generator;
    std::vector<std::shared_ptr<IEffect>> effects;
};

struct ResourcesConfig {
    std::vector<std::shared_ptr<ResourceConfig>> resources;
};
