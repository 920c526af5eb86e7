#pragma once

#include "framework/GameMode.h"
#include "framework/managers/BaseManager.h"
#include "state/models/UserModel.h"
#include "state/user/UserConfig.h"

class UserReadOnlyModel;

/// Holds the main game's save, and is the way to the save of any game mode. Nothing here writes to storage unless it
/// says so: whoever changes a value asks the session to save.
class UserManager : public BaseManager<UserManager> {
public:
    Routine PreInitialize();
    Routine Initialize();
    Routine Reset(bool initialize = true);

    /// `UserEvent` is the running event's save; from the main game it is that of the eligible event, else of the last
    /// expired one, and null while the player has not entered that event.
    std::shared_ptr<UserModel> GetUser(GameMode gameMode = GameMode::None) const;
    /// Whether the main game's save is set. Unlike `GetUser` it never warns.
    bool HasUser() const { return m_user != nullptr; }
    void SetUser(std::shared_ptr<UserModel> value) { m_user = std::move(value); }

    const std::shared_ptr<UserReadOnlyModel>& GetUserReadOnly() const { return m_userReadOnly; }
    void SetUserReadOnly(std::shared_ptr<UserReadOnlyModel> value);
    bool IsCheater() const;

    // Named values. Without a save for the mode the maps are null, a getter gives 0, false or an empty text whatever
    // its default, and a setter warns and gives false.

    StringMap<int>* GetCounters(GameMode gameMode = GameMode::None) const;
    int GetCounter(const std::string& key, GameMode gameMode = GameMode::None, int defaultValue = 0) const;
    bool SetCounter(const std::string& key, int value, GameMode gameMode = GameMode::None);
    /// Gives the new value.
    int IncrementCounter(const std::string& key, GameMode gameMode = GameMode::None);

    StringMap<bool>* GetFlags(GameMode gameMode = GameMode::None) const;
    bool GetFlag(const std::string& key, GameMode gameMode = GameMode::None, bool defaultValue = false) const;
    bool SetFlag(const std::string& key, bool value, GameMode gameMode = GameMode::None);
    void PruneFlag(const std::string& key, GameMode gameMode = GameMode::None);

    /// Timers hold server seconds.
    StringMap<int>* GetTimers(GameMode gameMode = GameMode::None) const;
    int GetTimer(const std::string& key, GameMode gameMode = GameMode::None, int defaultValue = 0) const;
    bool SetTimer(const std::string& key, int value, GameMode gameMode = GameMode::None);

    StringMap<std::string>* GetTags(GameMode gameMode = GameMode::None) const;
    std::string GetTag(const std::string& key, GameMode gameMode = GameMode::None, std::string defaultValue = {}) const;
    void SetTag(const std::string& key, std::string value, GameMode gameMode = GameMode::None);

    // The generated shop items of the current mode. Each change queues a save.

    StringMap<ModelMap<SmartShopItemModel>>* GetSmartShopItemModelsByCategory(bool createIfEmpty = false);
    ModelMap<SmartShopItemModel>* GetSmartShopItemModelsByName(const std::string& shopCategory,
                                                               bool createIfEmpty = false);
    std::shared_ptr<SmartShopItemModel> GetSmartShopItemModel(const std::string& shopCategory,
                                                              const std::string& shopItem);
    void TryUpdateSmartShopItemModels(const std::string& shopCategory,
                                      std::shared_ptr<SmartShopItemModel> smartShopItemModel,
                                      bool createIfEmpty = false);
    void RemoveSmartShopItemModel(const std::string& shopCategory, const std::string& shopItemName);
    void ResetSmartShopCategory(const std::string& shopCategory);

    // Game logs. The two kinds that the game writes go to the main game's save.

    StringMap<ModelList<GameLogModel>>* GetGameLogs(GameMode gameMode = GameMode::None) const;
    ModelList<GameLogModel>* GetGameLogsByType(const std::string& logType, GameMode gameMode = GameMode::None);
    void AddGameLog(const std::string& logType, std::shared_ptr<GameLogModel> log, GameMode gameMode = GameMode::None);
    void RemoveGameLog(const std::string& logType, std::shared_ptr<GameLogModel> log,
                       GameMode gameMode = GameMode::None);
    void AddPremiumGameLog(double delta);
    void AddEventGameLog(const std::string& eventName, const std::string& msg);

    // Real-money purchases, in the main game's save.

    std::string GetPendingPurchaseProductId() const;
    void SetPendingPurchaseProductId(std::string pendingPurchaseProductId);
    /// Refuses a cost, in cents, that is not above 0.
    bool TryAddRealMoneyCache(int realMoneyCost, std::string iapName, std::string shopItemName,
                              std::vector<std::shared_ptr<IReward>> rewards);
    /// With the cost and the name of a store bundle.
    template <class Bundle>
        requires requires(const Bundle& bundle) { bundle.realMoneyValue + bundle.name.size(); }
    bool TryAddRealMoneyCache(const Bundle& bundle, std::string shopItemName,
                              std::vector<std::shared_ptr<IReward>> rewards) {
        return TryAddRealMoneyCache(bundle.realMoneyValue, bundle.name, std::move(shopItemName), std::move(rewards));
    }
    /// The newest first.
    ModelList<RealMoneyCacheModel> GetRealMoneyCachesWithinTimePeriod(int timePeriod) const;
    void ResetRealMoneyCacheData();

    // A developer's copy of each mode's save, kept on the device in development mode.

    int GetCachedUserDataTimeStamp(GameMode gameMode = GameMode::None) const;
    void SetCachedUserData(GameMode gameMode = GameMode::None);
    void ClearCachedUserData(GameMode gameMode = GameMode::None);
    std::shared_ptr<UserModel> GetCachedUserData(GameMode gameMode = GameMode::None) const;
    /// Makes the copy the save, stores it and restarts the game.
    void LoadCachedUserData(GameMode gameMode = GameMode::None);

private:
    /// Null, after a warning, until it is loaded.
    const UserConfig* GetConfig() const;
    void TrimGameLogs(const std::string& logType, int maxLogs);
    void TrimRealMoneyCacheData();

    std::shared_ptr<UserConfig> m_config;
    std::shared_ptr<UserModel> m_user;
    std::shared_ptr<UserReadOnlyModel> m_userReadOnly;
};
