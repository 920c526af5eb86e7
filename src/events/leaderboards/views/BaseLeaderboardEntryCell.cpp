/*
 * Fills one row of a leaderboard list from its options and decides which rows stand for a player
 * rather than a spacer. Populate first works out whether the row belongs to the local player, then
 * either shows a placeholder or writes name, background, plaque icon and place from the entry.
 */
#include "events/leaderboards/views/BaseLeaderboardEntryCell.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "events/leaderboards/LeaderboardModel.h"
#include "events/leaderboards/views/LeaderboardRows.h"
#include "framework/util/StringUtil.h"

DESCRIBE(BaseLeaderboardEntryCell, BaseBehaviour, highlightColor, namePlateImage, positionBackgroundSprites,
         defaultPositionBackgroundSprite, plaqueBackgroundImage, plaqueIconImage, positionSprites, positionText,
         nameText, plaqueButton, namePlateButton);
DESCRIBE(LeaderboardEntryCellLayout, AnyCellLayout, spacerCellPrefab);

// An entry with an empty id counts as a spacer too, so the layout draws it from the spacer
// template.
bool IsLeaderboardPlayerRow(const LeaderboardEntryCellOptions& row) {
    return row.leaderboardEntry && !row.leaderboardEntry->playFabId.empty();
}

void BaseLeaderboardEntryCell::Populate(std::shared_ptr<Options> options) {
    BaseCell::Populate(std::move(options));
    const std::string playerId = LeaderboardRows::PlayerId();
    const LeaderboardEntryModel* entry = data ? data->leaderboardEntry.get() : nullptr;
    const std::string& rowId = data && !data->playFabIdOverride.empty() ? data->playFabIdOverride
                               : entry                                  ? entry->playFabId
                                                                        : std::string();
    // The empty check matters: a spacer's id is empty as well, and would match a player id that is
    // not known yet.
    m_isCurrentUser = !playerId.empty() && rowId == playerId;

    // Without an entry the row reads as the local player without a place, and the sprites below
    // are left alone.
    if (!entry) {
        if (nameText) {
            SetText(nameText, LocalizationManager::instance().GetText(DEFAULT_DISPLAY_NAME_LOC_KEY));
            SetColor(nameText, highlightColor);
        }
        SetText(positionText, LocalizationManager::instance().GetText(NO_PLACE_LOC_KEY), true);
        return;
    }
    if (nameText) {
        // Names come from other players: whatever they hold shows as it stands.
        SetText(nameText, RichText::Escape(entry->displayName));
        if (m_isCurrentUser)
            SetColor(nameText, highlightColor);
    }
    // Positions start at 1, sprite lists at 0. With three sprites, position 3 takes index 2;
    // position 4 gives index 3 and position 0 gives -1, and both yield null: default background,
    // no icon.
    const int index = entry->position - 1;
    const auto at = [index](const std::vector<Sprite>& sprites) {
        return index >= 0 && index < int(sprites.size()) ? sprites[size_t(index)] : nullptr;
    };
    if (namePlateImage) {
        const Sprite background = at(positionBackgroundSprites);
        SetSprite(namePlateImage, background ? background : defaultPositionBackgroundSprite);
    }
    if (plaqueIconImage) {
        const Sprite icon = at(positionSprites);
        SetActive(plaqueIconImage.get(), icon != nullptr);
        if (icon)
            SetSprite(plaqueIconImage, icon);
    }
    // A place as the dialog's header writes it, grouped as the language groups a number.
    SetText(positionText,
            entry->position > 0 ? Vazorodo::StringUtil::FormatInt(entry->position)
                                : LocalizationManager::instance().GetText(NO_PLACE_LOC_KEY),
            true);
}
