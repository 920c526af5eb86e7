// The icons that fly from a grant to the view that shows it.

#include "content/assets/SpriteManager.h"
#include "engine/scene/Node.h"
#include "framework/util/ConvertUtil.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardHelper.h"
#include "rewards/WorkerCardReward.h"
#include "ui/doobers/DooberConfig.h"

namespace {

// A double, because `std::clamp` needs its bounds in the same type as the amount.
constexpr double MAX_RESOURCE_DOOBERS = 10;
constexpr std::string_view FLYING_RESOURCES[] = {
    DooberName::POINTS,         DooberName::PREMIUM,       DooberName::WORKERS,       DooberName::LEADERBOARD_TOKEN,
    DooberName::CRAFTING_TOKEN, DooberName::UPGRADE_TOKEN, DooberName::LOOT_BOX_TOKEN};

DooberConfig DoobersOf(const WorkerCardReward& cards) {
    const Sprite sprite = cards.GetIcon();
    // The config is still returned without its sprite; `GetDooberConfig` then drops it.
    if (!sprite)
        Log::Warning("Cannot add worker card doober; missing icon sprite.");
    return {DooberName::WORKER_CARDS, sprite, cards.count};
}

DooberConfig DoobersOf(const ResourceReward& resource) {
    if (!Contains(FLYING_RESOURCES, resource.resourceName)) {
        Log::Warning("Cannot add doober for {}; {} is not supported", resource.className(), resource.resourceName);
        return {};
    }
    // The amount is held between 0 and the cap: 3 stays 3, 250 becomes 10, and a negative one
    // becomes 0, which `GetDooberConfig` drops.
    return {resource.resourceName, SpriteManager::instance().GetResourceIcon(resource.resourceName),
            ConvertUtil::ToInt32(std::clamp(resource.amount, 0.0, MAX_RESOURCE_DOOBERS))};
}

} // namespace

// Tries the reward as worker cards, then as a resource; any other type warns and leaves the config
// at its defaults. A null reward gives nothing and logs nothing.
std::optional<DooberConfig> RewardHelper::GetDooberConfig(const std::shared_ptr<IReward>& reward,
                                                          Node* originTransform) {
    if (!reward)
        return std::nullopt;
    DooberConfig config;
    if (const auto* cards = reward->As<WorkerCardReward>())
        config = DoobersOf(*cards);
    else if (const auto* resource = reward->As<ResourceReward>())
        config = DoobersOf(*resource);
    else
        Log::Warning("Cannot add doober; unsupported reward type: {}", reward->className());
    // Set after the branches, because each assigns a whole new config and would wipe an origin set
    // earlier.
    config.origin = originTransform;
    return config.amount > 0 && config.sprite ? std::optional(config) : std::nullopt;
}

// Keeps the order of the rewards but leaves out those without a config, so an index here need not
// match one in `rewards`.
std::vector<DooberConfig> RewardHelper::GetDooberConfigs(const Rewards& rewards, Node* originTransform) {
    std::vector<DooberConfig> configs;
    for (const auto& reward : rewards)
        if (auto config = GetDooberConfig(reward, originTransform))
            configs.push_back(std::move(*config));
    return configs;
}
