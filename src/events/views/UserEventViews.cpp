/*
 * Supplies what the event's dialogs have in common: the event's look for a dialog frame, and the
 * milestones as data for tier cells. GetAvailableMilestones pairs and filters the trophies, and
 * GetMilestoneTierCells spreads each pair over its tiers. Nothing is kept between calls, so a
 * caller gets the state of the moment and must ask again after a change.
 */
#include "events/views/UserEventViews.h"

#include "content/assets/SpriteManager.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/trophies/views/TrophyTierCell.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/BaseDialogFrame.h"

void UserEventViews::TakeEventFrame(BaseDialog& dialog) {
    BaseDialogFrame* frame = dialog.frame();
    if (!frame)
        return;
    SpriteManager& sprites = SpriteManager::instance();
    // Background and header are looked up separately; one that is not found leaves that part of
    // the frame as it was.
    if (Sprite background = sprites.LoadPrefixedSprite("Dialog_", "Background", true, KeyVariant::EventFirst))
        frame->SetBackground(std::move(background));
    if (Sprite header = sprites.LoadPrefixedSprite("Dialog_", "Header", true, KeyVariant::EventFirst))
        frame->SetHeader(std::move(header));
}

std::vector<UserEventViews::Milestone> UserEventViews::GetAvailableMilestones() {
    const TrophyManager& trophies = TrophyManager::instance();
    const TrophyConfigs achievements = trophies.GetTrophyConfigsByType(ACHIEVEMENT_TYPE);
    const TrophyConfigs passAchievements = trophies.GetTrophyConfigsByType(PASS_ACHIEVEMENT_TYPE);
    std::vector<Milestone> milestones;
    // The index runs over the unfiltered list, so a skipped milestone does not shift the pairs.
    // With milestones A, B, C and B's prerequisites unmet, C still gets pass trophy 2, or null if
    // the pass has only two.
    for (size_t k = 0; k < achievements.size(); ++k)
        if (achievements[k] && trophies.CheckPrerequisitesForTrophy(achievements[k]->GetName()))
            milestones.push_back({achievements[k], k < passAchievements.size() ? passAchievements[k] : nullptr});
    return milestones;
}

std::vector<std::shared_ptr<TrophyTierCellData>> UserEventViews::GetMilestoneTierCells(GameMode gameMode) {
    std::vector<std::shared_ptr<TrophyTierCellData>> cells;
    // Tiers count from 1 up to and including the maximum: two milestones with 3 and 2 tiers give
    // five cells.
    for (const Milestone& milestone : GetAvailableMilestones())
        for (int tier = 1; tier <= milestone.trophy->GetMaxTier(); ++tier) {
            auto cell = std::make_shared<TrophyTierCellData>();
            cell->trophyConfig = milestone.trophy;
            cell->trophyEventPassConfig = milestone.passTrophy;
            cell->tier = tier;
            cell->gameMode = gameMode;
            cells.push_back(std::move(cell));
        }
    return cells;
}
