#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ads/gacha/GachaBoxConfig.h"
#include "engine/core/Collections.h"
#include "engine/core/Event.h"
#include "framework/GameMode.h"
#include "framework/managers/BaseManager.h"
#include "rewards/RewardGrant.h"
#include "rewards/transactions/Transaction.h"
#include "state/models/UserModel.h"

class GachaBoxItemCell;
class ILimitedReward;
namespace Vazorodo {
struct EconomyAnalyticsEvent;
}

/// Loads the gacha boxes of the main game and of the running live event, pulls them, grants what was pulled and the
/// completion reward, refills completed boxes within their limits, runs the free pull by video, and records gacha
/// rewards that came by another road.
class GachaBoxManager : public BaseManager<GachaBoxManager> {
public:
    static constexpr int FREE_PULL_AMOUNT = 1;
    static constexpr const char* SHOP_ITEM_NAME_PREFIX = "ShopItem_";
    static constexpr const char* AD_VIDEO_NAME = "FreeGachaPullVideoReward";
    static constexpr const char* AD_PLACEMENT = "Gacha_free_pull_ad";
    static constexpr const char* SKIP_ADS_GROUP = "SkipAds";
    static constexpr const char* CONFIG_KEY = "GachaBoxesConfig";
    static constexpr const char* BOX_DIRECTORY = "config/gacha_boxes";
    /// The names of its transactions: a pull, a gacha reward that came by another road, a completion it brought.
    static constexpr const char* PULL_TRANSACTION = "GachaPull";
    static constexpr const char* SYNC_TRANSACTION = "GachaBoxSync";
    static constexpr const char* COMPLETION_TRANSACTION = "GachaBoxCompletion";
    /// No cooldown can be asked of an unknown box.
    static constexpr int UNKNOWN_COOLDOWN = 2147483647;

    using BoxItemCells = std::vector<GachaBoxItemCell*>;

    /// A box's chosen pull amount changed.
    static inline Event<> pullAmountUpdatedCallbacks;
    /// After every pull that was made.
    static inline Event<> gachaBoxPulledCallbacks;

    Routine PreInitialize();
    Routine Initialize();
    Routine Reset(bool initialize);

    // The configuration. `None` is the current mode.
    std::shared_ptr<GachaBoxesConfig> GetConfig(GameMode gameMode = GameMode::None) const;
    /// The mode has boxes and its conditions pass.
    bool IsEnabled(GameMode gameMode = GameMode::None) const;
    /// Null when the mode has no boxes.
    const std::vector<std::shared_ptr<GachaBoxConfig>>* GetGachaBoxConfigs(GameMode gameMode = GameMode::None) const;
    std::shared_ptr<GachaBoxConfig> GetGachaBoxConfig(int index, GameMode gameMode = GameMode::None) const;
    std::shared_ptr<GachaBoxConfig> GetGachaBoxConfig(const std::string& gachaBoxName) const;
    /// Every box of both modes, in load order.
    const std::vector<std::shared_ptr<GachaBoxConfig>>& GetAllGachaBoxConfigs() const { return gachaBoxConfigs; }

    // The saved state.
    /// Created when absent; null without a save.
    ModelMap<GachaBoxModel>* GetGachaBoxes(GameMode gameMode = GameMode::None) const;
    /// In the save of the box's mode, created when absent; null for an unknown box.
    std::shared_ptr<GachaBoxModel> GetGachaBox(const std::string& gachaBoxName) const;
    bool IsGachaBoxCompleted(const std::string& gachaBoxName) const;
    int GetConsecutiveCommonPulls(const std::string& gachaBoxName) const;

    // Counts.
    int GetTotalPulls(const std::string& gachaBoxName) const;
    int GetPullsLeft(const std::string& gachaBoxName) const;
    /// Copies left, bounded by what the item's reward may still grant.
    int GetPullsLeftForBoxItem(const GachaBoxItemConfig* boxItemConfig, const GachaBoxModel* boxModel) const;
    int GetPullsLeftForBoxItem(const GachaBoxItemConfig* boxItemConfig, const std::string& gachaBoxName) const;
    /// The largest int for a reward without limit.
    static int GetPullsToMaxGachaBoxItemReward(const IReward* limitedReward);

    // Pull amounts and prices.
    int GetPullAmount(const std::string& gachaBoxName) const;
    void IncrementPullAmount(const GachaBoxConfig* gachaBoxConfig);
    /// For 0 or less, the price of the entry of which most can be paid.
    std::shared_ptr<ICost> GetSingleCostForPullAmount(const GachaBoxConfig* gachaBoxConfig, int pullAmount) const;
    /// The price of the next `pullAmount` pulls of the box, increases included; null when one pull's price is not a
    /// resource.
    std::shared_ptr<ICost> GetTotalCostForPullAmount(const GachaBoxConfig* gachaBoxConfig, int pullAmount) const;
    /// How many of the pulls left the player can pay for at once.
    int GetPurchaseablePullAmount(const GachaBoxConfig* gachaBoxConfig) const;

    // The free pull by video.
    bool HasFreePullAd(const GachaBoxConfig* gachaBoxConfig) const;
    /// 0 or less once a free pull is open.
    int GetFreePullAdsCooldown(const std::string& gachaBoxName) const;
    bool CanTriggerFreePullAd(const GachaBoxConfig* gachaBoxConfig) const;
    bool ShouldRedDot(const GachaBoxConfig* boxConfig) const;

    // Looking up by reward.
    bool IsCompletionItem(const GachaBoxItemConfig* gachaBoxItemConfig, const std::string& gachaBoxName) const;
    std::shared_ptr<GachaBoxConfig> GachaBoxConfigWithCompletedReward(const IGachaBoxReward* gachaBoxReward) const;
    std::pair<std::shared_ptr<GachaBoxConfig>, std::shared_ptr<GachaBoxItemConfig>>
    GetGachaBoxAndItemConfigWithReward(const IGachaBoxReward* gachaBoxReward) const;
    std::shared_ptr<GachaBoxConfig>
    GetGachaBoxConfigByItemRewardIdentifier(const IGachaBoxReward* gachaBoxReward) const;
    std::vector<std::shared_ptr<GachaBoxConfig>> GetGachaBoxConfigsForShop() const;
    /// Empty, after a warning, for no box.
    static std::string GetShopItemConfigName(const GachaBoxConfig* gachaBoxConfig);

    // What changes the state.
    /// Pulls up to `requestedPulls` copies, as many as are left, once they are paid for (unless `isFree`), and grants
    /// them. The number pulled; 0 when refused.
    int PullGachaBox(const std::shared_ptr<GachaBoxConfig>& boxConfig, int requestedPulls, bool isFree = false,
                     bool nonCommonPull = false, const BoxItemCells& boxItemCells = {}, bool isEventPassPull = false);
    /// A pull as one transaction, in the save of the box's mode: the price unless it is free, `firstRecord`, the draw
    /// and its grants, the completion reward of a pull that empties the box, then the save and the reports. `pulls`
    /// is the count asked for, capped at what is left.
    struct Pull {
        Transaction transaction;
        int pulls = 0;
    };
    /// Null, after a warning, for a box that cannot be pulled at all. A caller may add to it what the pull spends.
    std::optional<Pull> MakePull(const std::shared_ptr<GachaBoxConfig>& boxConfig, int requestedPulls, bool isFree,
                                 bool nonCommonPull, bool isEventPassPull, Action firstRecord = {});
    /// Runs a pull: the number pulled, or 0 when it was refused.
    int ExecutePull(Pull pull);
    /// Plays the free pull's video, or pulls at once for a player who skips ads. True when the pull was made at once.
    bool TriggerFreePullAdFlow(const std::shared_ptr<GachaBoxConfig>& boxConfig, const BoxItemCells& boxItemCells = {});
    /// The free pull itself: restarts the cooldown and pulls one non-Common copy.
    void ProcessFreePullAdBonus(const std::shared_ptr<GachaBoxConfig>& boxConfig,
                                const BoxItemCells& boxItemCells = {});
    /// Records a gacha reward that the inbox granted as a pull of its box. Applies nothing but the completion reward
    /// of a box that this pull empties, which it answers for the caller's rewards dialog.
    Rewards SyncGachaBoxAndDisplayRewardsDialog(const std::shared_ptr<IReward>& gachaBoxRewardToSync);
    /// Completes the boxes emptied by the synced rewards and grants their completion rewards.
    Rewards GetGachaBoxCompletedRewardsAfterSync(const Rewards& rewardsSynced);
    /// Counts a completion and refills the box when its limits allow.
    void UpdateGachaBoxPurchaseCounters(const std::shared_ptr<GachaBoxConfig>& gachaBoxConfig);
    void OnGachaBoxConfigReset(const IResetPurchasableShopItemConfig* purchasableItemConfig);
    std::shared_ptr<Vazorodo::EconomyAnalyticsEvent>
    GetBasicEconomyAnalyticEvent(const GachaBoxConfig* gachaBoxConfig) const;

protected:
    void OnCreate() override;

private:
    void LoadConfig(const std::shared_ptr<GachaBoxesConfig>& collection, GameMode gameMode);
    /// The draws of one pull: from each item's name to the rewards drawn, in order of first draw.
    StringMap<Rewards> Draw(const GachaBoxConfig& box, GachaBoxModel& model, int pulls, bool nonCommonPull);
    /// The completion reward that an empty box owes now; null, after a warning where it is missing, otherwise.
    std::shared_ptr<IReward> CompletionDue(const GachaBoxConfig& box, const GachaBoxModel& model) const;
    /// Grants the completion reward of a box that is empty once the steps before have run, then marks it completed
    /// (which refills it within its limits) and calls `onCompleted`. With `asked`, only when it answers true then.
    void AddCompletion(Transaction& transaction, const std::shared_ptr<GachaBoxConfig>& box,
                       const std::shared_ptr<GachaBoxModel>& model, Action onCompleted = {},
                       std::function<bool()> asked = {});
    void MarkCompleted(const std::shared_ptr<GachaBoxConfig>& box, GachaBoxModel& model);
    void DisplayPullRewards(const GachaBoxConfig& box, const Rewards& rewards);

    std::map<GameMode, std::shared_ptr<GachaBoxesConfig>> gachaBoxesConfigByGameMode;
    StringMap<std::shared_ptr<GachaBoxConfig>> gachaBoxConfigsByName;
    std::vector<std::shared_ptr<GachaBoxConfig>> gachaBoxConfigs;
    StringMap<int> pullIndexByName;
    StringMap<int> pullAmountByName;
    std::unordered_set<std::string> m_gachaBoxesToOmitWhenSyncingForWorkerXPCompletion;
};
