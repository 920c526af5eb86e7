#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/GameMode.h"

class BaseDialog;
class ITrophyConfig;
struct TrophyTierCellData;

/// What the event's dialogs share.
namespace UserEventViews {

/// The dialog's frame takes the event's own background and header, where the event has them.
void TakeEventFrame(BaseDialog& dialog);

inline constexpr const char* ACHIEVEMENT_TYPE = "UserEventAchievement";
inline constexpr const char* PASS_ACHIEVEMENT_TYPE = "UserEventPassAchievement";

/// An event's milestone beside its twin on the event pass: the pass trophy at the same place in its list as the
/// milestone has in the list of all milestones. Its twin is null when the pass has none there.
struct Milestone {
    std::shared_ptr<ITrophyConfig> trophy;
    std::shared_ptr<ITrophyConfig> passTrophy;
};

/// The milestones of the current mode whose conditions pass, in the order of their list.
std::vector<Milestone> GetAvailableMilestones();

/// A cell of each tier of each of them, from the first tier up.
std::vector<std::shared_ptr<TrophyTierCellData>> GetMilestoneTierCells(GameMode gameMode = GameMode::None);

} // namespace UserEventViews
