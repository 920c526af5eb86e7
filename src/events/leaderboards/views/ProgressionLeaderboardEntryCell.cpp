/*
 * Fills a leaderboard row and lets the layout restyle its score icon. The row takes its score and
 * token icon from shared managers, and the layout applies its own icon settings once the base
 * layout has handed the row back, so they win over a sprite set earlier.
 */
#include "events/leaderboards/views/ProgressionLeaderboardEntryCell.h"

#include "content/assets/SpriteManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "events/leaderboards/LeaderboardModel.h"
#include "events/leaderboards/ProgressionLeaderboardManager.h"
#include "framework/game/GameManager.h"
#include "framework/util/StringUtil.h"
#include "services/backend/PlayFabManager.h"
#include "services/publisher/PellavanceManager.h"
#include "tutorials/TutorialManager.h"

DESCRIBE(ProgressionLeaderboardEntryCell, BaseLeaderboardEntryCell, scoreIcon, scoreText, pellSignInfoButton,
         OnPellSignInfoButtonClicked);
DESCRIBE(ProgressionLeaderboardEntryCellLayout, AnyCellLayout, spacerCellPrefab, iconOverride,
         disableLeaderboardTokenIcon);

void ProgressionLeaderboardEntryCell::Populate(std::shared_ptr<Options> options) {
    BaseLeaderboardEntryCell::Populate(std::move(options));
    SpriteManager& sprites = SpriteManager::instance();
    const Sprite icon = sprites.GetResourceIcon(std::string(ProgressionLeaderboardManager::LEADERBOARD_TOKEN));
    // The scene's own sprite stays when the lookup finds nothing or only the placeholder for a
    // missing one.
    if (scoreIcon && icon && icon != sprites.missingSprite)
        SetSprite(scoreIcon, icon);
    const auto& entry = data ? data->leaderboardEntry : nullptr;
    // A row with no entry, or with an entry that carries no player id, shows a score of 0 instead
    // of asking the manager.
    const double score =
        entry && !entry->playFabId.empty() ? ProgressionLeaderboardManager::instance().GetScore(entry) : 0;
    if (scoreText)
        SetText(scoreText, Vazorodo::StringUtil::Abbreviate(score, 3, true));
    if (!entry)
        return;
    const bool ownRow = entry->playFabId == PlayFabManager::instance().playFabId();
    SetActive(pellSignInfoButton, ownRow && PellavanceManager::instance().isGuest(), true);
}

void ProgressionLeaderboardEntryCell::OnPellSignInfoButtonClicked() {
    // The mode is read at the click, not when the row was filled.
    const bool inEvent = GameManager::CurrentMode() == GameMode::UserEvent;
    TutorialManager::instance().TryTriggerTutorial(
        std::string(inEvent ? leaderboardPellSignTutorialNameEvent : leaderboardPellSignTutorialName));
}

ProgressionLeaderboardEntryCell*
ProgressionLeaderboardEntryCellLayout::AddCell(std::shared_ptr<LeaderboardEntryCellOptions> cellData) {
    ProgressionLeaderboardEntryCell* cell = BaseLeaderboardEntryCellLayout::AddCell(std::move(cellData));
    if (cell && cell->scoreIcon) {
        // Hiding wins over replacing: with both set, the icon is switched off and the override is
        // never applied.
        if (disableLeaderboardTokenIcon)
            SetActive(cell->scoreIcon, false);
        else if (iconOverride)
            BaseBehaviour::SetSprite(cell->scoreIcon, iconOverride);
    }
    return cell;
}
