/*
 * Turns configs, rewards and resource amounts into list lines. The reward overload does the real
 * work: the list and map overloads call it for each entry and join the results, and it calls the
 * map overload for rewards that stand for several resources.
 */
#include "rewards/views/IconizedListHelper.h"

#include "rewards/ResourceReward.h"
#include "rewards/RewardInterfaces.h"
#include "state/resources/ResourceManager.h"

namespace IconizedListHelper {

namespace {

// A localization key of the reward's own rules this out, even when the resource has the tag.
bool ShowsAmountOnly(const IReward& reward) {
    const auto* resource = reward.As<ResourceReward>();
    return resource && resource->localizationKey.empty() &&
           ResourceManager::instance().HasResourceTag(resource->resourceName, "IconizedName");
}

void Append(Lines& lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

} // namespace

Lines GetCellDatas(const std::vector<std::shared_ptr<IconizedListItemConfig>>& configs) {
    Lines lines;
    for (const auto& config : configs)
        if (config)
            lines.push_back(std::make_shared<IconizedListCellData>(*config));
    return lines;
}

Lines GetCellDatas(const IReward* reward) {
    if (!reward) {
        Log::Warning("Cannot get cell data; reward is null.");
        return {};
    }
    // Must come before the single line below: the map overload turns each amount into a
    // ResourceReward and passes it back here.
    if (const auto* potential = dynamic_cast<const IPotentialResourcesReward*>(reward))
        return GetCellDatas(potential->GetPotentialResources());
    const std::string name = ShowsAmountOnly(*reward) ? reward->LocalizeAmount() : reward->Localize();
    return {std::make_shared<IconizedListCellData>(reward->GetIcon(), name)};
}

Lines GetCellDatas(const StringMap<double>& resourceAmounts) {
    Lines lines;
    for (const auto& [name, amount] : resourceAmounts) {
        // Lives just for this pass; its icon and text go into the line.
        const ResourceReward reward(name, amount);
        Append(lines, GetCellDatas(&reward));
    }
    return lines;
}

Lines GetCellDatas(const Rewards& rewards) {
    Lines lines;
    // A null entry logs a warning and the rest still get their lines.
    for (const auto& reward : rewards)
        Append(lines, GetCellDatas(reward.get()));
    return lines;
}

} // namespace IconizedListHelper
