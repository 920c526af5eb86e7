#include "events/leaderboards/views/BaseLeaderboardEntryCell.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

DESCRIBE(BaseLeaderboardEntryCell, BaseBehaviour, highlightColor, namePlateImage, positionBackgroundSprites,
         defaultPositionBackgroundSprite, plaqueBackgroundImage, plaqueIconImage, positionSprites, positionText,
         nameText, plaqueButton, namePlateButton);
DESCRIBE(LeaderboardEntryCellLayout, AnyCellLayout, spacerCellPrefab);

bool IsLeaderboardPlayerRow(const LeaderboardEntryCellOptions& row) {
    return row.leaderboardEntry && !row.playFabIdOverride.empty();
}

void BaseLeaderboardEntryCell::Populate(std::shared_ptr<Options> options) {
    BaseCell::Populate(std::move(options));
}
