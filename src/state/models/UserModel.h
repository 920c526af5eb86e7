#pragma once

#include <optional>
#include <string_view>

#include "platform/backend/BackendTypes.h"
#include "state/models/AbilityModel.h"
#include "state/models/ExpeditionModel.h"
#include "state/models/GachaBoxModel.h"
#include "state/models/GameLogModel.h"
#include "state/models/HomebaseModel.h"
#include "state/models/IAPPurchaseRecordModel.h"
#include "state/models/InboxItemModel.h"
#include "state/models/PerkModels.h"
#include "state/models/PrestigeModel.h"
#include "state/models/RealMoneyCacheModel.h"
#include "state/models/ResourceGeneratorModel.h"
#include "state/models/SmartShopItemModels.h"
#include "state/models/StatisticModel.h"
#include "state/models/SubscriptionModel.h"
#include "state/models/TrophyModels.h"

/// Saved records by name. Each stays where it is while the map grows, and none is null in a save that was read.
template <class Model>
using ModelMap = StringMap<std::shared_ptr<Model>>;

template <class Model>
using ModelList = std::vector<std::shared_ptr<Model>>;

/// A place in the save for the backend's profile, which nothing fills.
struct PlayerProfileModel {};

/// The player's save: all that the game remembers in one game mode. The main game has one, and so has each live event.
class UserModel : public BaseModel {
public:
    std::string Serialize() const;
    static std::string Serialize(const UserModel& user) { return user.Serialize(); }
    /// Null for an empty text and, after an exception in the log, for one that cannot be read.
    static std::shared_ptr<UserModel> Deserialize(std::string_view text);
    std::shared_ptr<UserModel> Clone() const;

    // The older layout, with one backend record for each member.

    static bool IsLegacyKey(std::string_view key);
    /// Null when no record names a member. One that cannot be read is logged, skipped, and sets `damaged`.
    static std::shared_ptr<UserModel> UnPack(const UserData& records, bool* damaged = nullptr);
    static StringMap<std::string> Pack(const UserModel* user);

    /// For diagnosis: "path > member" to "new != old", for the values inside maps and records that both saves hold.
    StringMap<std::string> GetDiffValues(const UserModel& previous) const;

    ModelMap<AbilityModel> abilities;
    ModelMap<InvestmentModel> investments;
    ModelMap<GachaBoxModel> gachaBoxes;
    /// By type, then by name.
    StringMap<ModelMap<BaseTrophyModel>> trophies;
    ModelMap<WorkerModel> workers;
    ModelMap<PerkModel> eventPass;
    ModelMap<AutomationPerkModel> automationPerk;
    PlayerProfileModel playerProfile;
    StringMap<double> resources;
    ModelMap<ResourceGeneratorModel> resourceGenerators;
    ModelMap<StatisticModel> statistics;
    /// By kind, the oldest first.
    StringMap<ModelList<GameLogModel>> gameLogs;
    ModelMap<SubscriptionModel> subscriptions;
    ModelList<InboxItemModel> inboxItems;
    StringMap<std::string> experiments;
    StringMap<int> items;
    StringMap<int> counters;
    StringMap<bool> flags;
    StringMap<int> timers;
    StringMap<std::string> tags;
    /// The newest first.
    std::optional<ModelList<RealMoneyCacheModel>> realMoneyCacheData;
    std::string deferredIAPProductId;
    std::shared_ptr<PrestigeModel> prestigeModel = std::make_shared<PrestigeModel>();
    std::shared_ptr<ExpeditionModel> expeditionModel = std::make_shared<ExpeditionModel>();
    std::shared_ptr<HomebaseModel> homebaseModel = std::make_shared<HomebaseModel>();
    /// By shop category, then by name.
    std::optional<StringMap<ModelMap<SmartShopItemModel>>> smartShopItemModels;
    std::string pendingPurchaseProductId;
    /// By product id: the real-money purchases started and not yet granted.
    std::optional<ModelMap<IAPPurchaseRecordModel>> iapPurchaseRecords;
    /// The store's transactions that were granted, the oldest first.
    std::optional<std::vector<std::string>> grantedTransactionIds;
    /// The real-money purchases granted and not yet shown, the oldest first.
    std::optional<ModelList<UnseenPurchaseModel>> unseenPurchases;
};
