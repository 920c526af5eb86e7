#include "events/leaderboards/views/ProgressionLeaderboardTierCell.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtil.h"
#include "rewards/InboxReward.h"
#include "rewards/RewardHelper.h"
#include "rewards/views/RewardCell.h"

DESCRIBE(ProgressionLeaderboardTierCell, BaseBehaviour, rewardCell, label, description, background,
         tierBackgroundSprites, defaultTierBackgroundSprite);
DESCRIBE(ProgressionLeaderboardTierCellLayout, AnyCellLayout);

std::string ProgressionLeaderboardTierCell::FormatRange(int rangeMin, int rangeMax) {
    using Vazorodo::StringUtil::FormatInt;
    if (rangeMax == INT_MAX)
        return fmt::format("#{}+", FormatInt(rangeMin));
    if (rangeMin == rangeMax)
        return fmt::format("#{}", FormatInt(rangeMin));
    return fmt::format("#{} - #{}", FormatInt(rangeMin), FormatInt(rangeMax));
}

void ProgressionLeaderboardTierCell::Populate(std::shared_ptr<ProgressionLeaderboardTierCellData> cellData) {
    BaseCell::Populate(std::move(cellData));
    if (!data)
        return;
    // A parcel of the inbox has a name and words of its own. Of plain rewards the first is pictured with its amount,
    // and the line tells the others, so that none is counted twice.
    const std::shared_ptr<IReward> first = data->rewards.empty() ? nullptr : data->rewards.front();
    const auto inboxReward = std::dynamic_pointer_cast<InboxReward>(first);
    if (rewardCell)
        rewardCell->Populate(first);
    std::string text = FormatRange(data->rangeMin, data->rangeMax);
    // The current tier's cell is filled again as the place moves, and must not keep the last tier's chest.
    std::string about;
    if (inboxReward) {
        about = inboxReward->LocalizeCustomDescription();
        if (about.empty())
            about = inboxReward->LocalizeName();
        text = LocalizationManager::instance().GetText("ProgressionTierRangeAndName",
                                                       {{"range", text}, {"name", inboxReward->LocalizeCustomName()}});
    } else if (first) {
        about = RewardHelper::LocalizeRewards({data->rewards.begin() + 1, data->rewards.end()});
    }
    SetText(description, std::move(about), true);
    SetText(label, std::move(text), true);
    if (data->tierIndex >= 0 && data->tierIndex < std::ssize(tierBackgroundSprites))
        SetSprite(background, tierBackgroundSprites[data->tierIndex], true);
    else if (defaultTierBackgroundSprite)
        SetSprite(background, defaultTierBackgroundSprite, true);
}
