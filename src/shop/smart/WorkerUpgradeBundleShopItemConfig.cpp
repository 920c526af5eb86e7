/*
 * Gives the worker upgrade bundle its rewards and its texts, both derived from the card amount and
 * the "Workers" amount. Either amount may be zero, which leaves out that reward and selects
 * another description. The rewards are kept after the first request, so the name and both amounts
 * must be set before GetRewards is first called.
 */
#include "shop/smart/WorkerUpgradeBundleShopItemConfig.h"

#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/util/StringUtil.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/ResourceReward.h"
#include "rewards/WorkerCardReward.h"

DESCRIBE(WorkerUpgradeBundleShopItemConfig, PurchasableShopItemConfig, workerCardsAmount, workersAmount);

Rewards WorkerUpgradeBundleShopItemConfig::GetRewards() const {
    if (!m_rewards) {
        // The empty list already counts as built, so a bundle with both amounts at 0 returns it
        // again without another attempt.
        m_rewards.emplace();
        if (workersAmount > 0)
            m_rewards->push_back(std::make_shared<ResourceReward>(WorkerManager::LEVEL_UP_RESOURCE, workersAmount));
        if (workerCardsAmount > 0)
            m_rewards->push_back(std::make_shared<WorkerCardReward>(name, workerCardsAmount));
    }
    return *m_rewards;
}

StringMap<std::string> WorkerUpgradeBundleShopItemConfig::GetLocalizationReplacementStrings() const {
    LocalizationManager& texts = LocalizationManager::instance();
    StringMap<std::string> strings = PurchasableShopItemConfig::GetLocalizationReplacementStrings();
    strings["worker"] = texts.GetText("WorkerName_" + name);
    strings["workerCardsAmount"] = std::to_string(workerCardsAmount);
    strings["workerCardsResourceName"] = texts.GetResourceName(WORKER_CARD_RESOURCE);
    strings["workersAmount"] = StringUtil::Abbreviate(workersAmount, 3, true);
    strings["workersResourceName"] = texts.GetResourceName(WorkerManager::LEVEL_UP_RESOURCE);
    strings["costResourceName"] = texts.GetResourceName("Premium");
    return strings;
}

std::string WorkerUpgradeBundleShopItemConfig::GetLocalizationKey(std::string_view prefix) const {
    return std::string(prefix) + (localizationKeyOverride.empty() ? className() : localizationKeyOverride);
}

std::string WorkerUpgradeBundleShopItemConfig::LocalizeDescription() const {
    // Three cards and no "Workers" give "NeedCards", counted by 3. When both are lacking, the card
    // amount decides between singular and plural, and "NeedWorkers" is also the answer when both
    // are 0.
    const char* need = workerCardsAmount > 0 && workersAmount > 0 ? "NeedCardsAndWorkers"
                       : workerCardsAmount > 0                    ? "NeedCards"
                                                                  : "NeedWorkers";
    // "1 card", not "1 Cards".
    return LocalizationManager::instance().GetCountedText(GetLocalizationKey(ShopItemKeys::DESCRIPTION) + "_" + need,
                                                          workerCardsAmount > 0 ? workerCardsAmount : workersAmount,
                                                          GetLocalizationReplacementStrings());
}
