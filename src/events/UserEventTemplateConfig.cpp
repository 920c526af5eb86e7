#include "events/UserEventTemplateConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(UserEventTemplateConfig, void, name, narratorName, crafting, gachaBoxes, investments, items, prestige,
         resources, shop, trophies, workers, abilities, loot, rewardVideos, adHocReward, idle, subscriptions, traits,
         tutorials, leaderboard, progressionLeaderboard, session, rewards, eventPass);

const std::string& UserEventTemplateConfig::GetConfigFileName(std::string_view domain) const {
    const auto place = TypeOf<UserEventTemplateConfig>().FindField(const_cast<UserEventTemplateConfig*>(this), domain);
    if (!place.field)
        throw std::logic_error(fmt::format("An event template has no domain \"{}\".", domain));
    return *static_cast<const std::string*>(place.value);
}
