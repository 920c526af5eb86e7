#pragma once

#include "rewards/IReward.h"
#include "state/prerequisites/IPrerequisite.h"
#include "ui/narrator/NarratorPanel.h"

/// A gift that the game hands out by itself. It is given again and again until its conditions stop it; the timer of
/// its name, which holds the time of the last grant, is there for them.
struct GrantConfig {
    std::string name;
    Rewards rewards;
    Prerequisites prereqs;
    /// Null for the default narrator, happy.
    std::shared_ptr<NarratorPanel::Options> narrator;
};

struct GrantsConfig {
    Prerequisites prereqs;
    std::vector<std::shared_ptr<GrantConfig>> grants;
};

namespace GrantHelper {

/// The main game's, in every mode.
std::shared_ptr<GrantsConfig> GetConfig();
bool IsEnabled();
/// Gives the first grant that is due, and tells the player. Dismissing that alert looks for the next one.
bool TryGrantUser();

} // namespace GrantHelper
