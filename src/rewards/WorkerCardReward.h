#pragma once

#include "framework/GameMode.h"
#include "rewards/BaseReward.h"
#include "rewards/RewardInterfaces.h"

enum class WorkerRarity;

/// The resource name that stands for cards of any worker, in texts and previews.
inline constexpr const char* WORKER_CARD_RESOURCE = "WorkerCard";

/// Any reward of worker cards.
class IWorkerCardReward {
public:
    virtual ~IWorkerCardReward() = default;

    /// Empty when the worker is drawn by rarity.
    virtual std::string GetWorkerName() const = 0;
    virtual WorkerRarity GetWorkerRarity() const = 0;
    virtual int MinAmount() const = 0;
    virtual int MaxAmount() const = 0;
};

/// So many cards of one worker. The random kinds report what they granted as one of these.
class WorkerCardReward : public BaseReward,
                         public ICombinableReward,
                         public ILimitedReward,
                         public IGachaBoxReward,
                         public IWorkerCardReward {
public:
    WorkerCardReward() = default;
    WorkerCardReward(std::string workerName, int count) : workerName(std::move(workerName)), count(count) {}

    /// Among the cards of named workers, the commoner first.
    int CompareTo(const IReward& other) const override;

    Sprite GetIcon() const override;
    RewardRarity GetRarity() const override;
    /// After the grant: whether these were the worker's first cards.
    bool IsNew() const override;
    std::string LocalizeAmount(int applicationCount = 1) const override;
    std::string LocalizeName() const override;
    std::string LocalizeType() const override;
    std::string LocalizeInfo() const override;
    std::string LocalizeRarity() const override;
    StringMap<std::string> GetLocalizationReplacements(int applicationCount) const override;
    std::string Summarize() const override;

    std::string GetCombinableKey() const override;
    std::shared_ptr<IReward> TryCombine(const IReward& other) const override;
    std::string GetIdentifier() const override;
    int GetLimit() const override;
    int GetCurrentCount() const override;
    bool IsWithinLimit(int applicationCount) const override;

    std::string GetWorkerName() const override { return workerName; }
    WorkerRarity GetWorkerRarity() const override;
    int MinAmount() const override { return count; }
    int MaxAmount() const override { return count; }

    std::string workerName;
    int count = 0;
    bool displayAmountForSingleCard = true;
    /// The game mode whose icon is shown.
    GameMode gameMode = GameMode::None;

private:
    bool Grant(const Application& application, Outcome& outcome) const override;
    void DisplayMessage(const RewardGrant&) const override {}
};
