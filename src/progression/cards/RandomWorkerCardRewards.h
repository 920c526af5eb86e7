/*
 * Declares worker card rewards that settle their outcome at the grant: one names its worker and
 * draws the number, one draws the worker for a fixed number, and one draws both. A common base
 * holds the range check and the helpers for drawing, granting and describing. The check reads its
 * bounds through the virtual `MinAmount` and `MaxAmount`, so a new reward takes part by overriding
 * these. A middle class holds the rarity for the two rewards that do not know their worker
 * beforehand.
 */
#pragma once

#include "progression/workers/WorkerRarity.h"
#include "rewards/BaseIndeterminateReward.h"
#include "rewards/WorkerCardReward.h"

/// Cards whose worker, number or both are drawn when they are granted. Both bounds of a range are included.
class BaseRandomWorkerCardReward : public BaseIndeterminateReward, public ICombinableReward, public IWorkerCardReward {
public:
    /// What a grant of it drew.
    static int cardsGranted(const RewardGrant& grant);

protected:
    // The bounds must differ: 2 to 5 passes, while 3 to 3 fails on "max" and belongs in a reward
    // with a fixed count. A bad minimum ends the check, so the maximum is not looked at.
    bool RequireRange() const { return Require("min", MinAmount() > 0) && Require("max", MaxAmount() > MinAmount()); }
    int DrawCount(int applicationCount) const;
    std::string LocalizeRange(const std::string& key, int applicationCount) const;
    static bool GrantCards(const std::string& workerName, int count, Outcome& outcome);
    /// "+" and the cards drawn, then `subject`.
    static std::string SummarizeCards(int count, const std::string& subject);
};

// Cards of a named worker in a number drawn between `min` and `max`. The worker is known before
// the grant, so its name can be shown and compared early.
class WorkerCardRangeReward : public BaseRandomWorkerCardReward {
public:
    WorkerCardRangeReward() = default;
    // The parameters hide the fields of the same name. `workerName` is moved from here, so a body
    // added to this constructor must read `this->workerName`.
    WorkerCardRangeReward(std::string workerName, int min, int max)
        : workerName(std::move(workerName)), min(min), max(max) {}

    // Sorts as a fixed reward of the smallest amount, through a temporary. A range of 2 to 9
    // therefore compares just as 2 cards of that worker do, and `max` has no say.
    int CompareTo(const IReward& other) const override { return WorkerCardReward(workerName, min).CompareTo(other); }

    Sprite GetIcon() const override;
    std::string LocalizeAmount(int applicationCount = 1) const override {
        return LocalizeRange(locAmountKey, applicationCount);
    }
    std::string LocalizeName() const override;
    StringMap<std::string> GetLocalizationReplacements(int applicationCount) const override;
    std::string Summarize() const override;

    std::string GetCombinableKey() const override;
    std::shared_ptr<IReward> TryCombine(const IReward& other) const override;
    std::string GetWorkerName() const override { return workerName; }
    WorkerRarity GetWorkerRarity() const override;
    int MinAmount() const override { return min; }
    int MaxAmount() const override { return max; }

    std::string workerName;
    // The defaults of 0 do not pass `RequireRange`, so both bounds must be set before a range
    // counts as valid.
    int min = 0;
    int max = 0;
    std::string locAmountKey = "RewardMinAmount";
    GameMode gameMode = GameMode::None;

private:
    bool Grant(const Application& application, Outcome& outcome) const override;
    // Shows nothing by itself when granted.
    void DisplayMessage(const RewardGrant&) const override {}
    std::string SummarizeGrant(const RewardGrant& grant) const override;
};

/// Cards of one worker, who is drawn among those of a rarity.
class BaseWorkerRarityCardReward : public BaseRandomWorkerCardReward {
public:
    /// Among its like, the commoner first.
    int CompareTo(const IReward& other) const override;

    Sprite GetIcon() const override;
    // The cast carries the number over, so both enums must give the same value to the same rarity.
    // Reordering one of them changes what is returned here.
    RewardRarity GetRarity() const override { return static_cast<RewardRarity>(rarity); }
    std::string LocalizeName() const override;
    std::string LocalizeRarity() const override;

    std::string GetCombinableKey() const override;
    // Empty because the worker is drawn at the grant. Callers that need a worker must allow for a
    // reward without a name.
    std::string GetWorkerName() const override { return {}; }
    WorkerRarity GetWorkerRarity() const override { return rarity; }

    WorkerRarity rarity = WorkerRarity::None;

protected:
    // Protected, so that a rarity reward is built only as one of the derived classes, which supply
    // the amounts.
    explicit BaseWorkerRarityCardReward(WorkerRarity rarity = WorkerRarity::None) : rarity(rarity) {}
    /// Nothing, after a warning, when the rarity has no workers.
    std::optional<std::string> DrawWorker() const;
};

// The number is fixed and chance picks only the worker.
class WorkerRarityCardReward : public BaseWorkerRarityCardReward, public IGachaBoxReward {
public:
    WorkerRarityCardReward() = default;
    WorkerRarityCardReward(WorkerRarity rarity, int count) : BaseWorkerRarityCardReward(rarity), count(count) {}

    Sprite GetIcon() const override;
    std::string LocalizeAmount(int applicationCount = 1) const override;
    StringMap<std::string> GetLocalizationReplacements(int applicationCount) const override;
    std::string Summarize() const override;

    std::shared_ptr<IReward> TryCombine(const IReward& other) const override;
    std::string GetIdentifier() const override;
    // Both bounds are the one count, so this class would fail `RequireRange`, which wants a larger
    // maximum. Its validity has to rest on `count` itself.
    int MinAmount() const override { return count; }
    int MaxAmount() const override { return count; }

    int count = 0;
    std::string amountDisplayPrefix;
    std::string iconKeyOverride;

private:
    bool Grant(const Application& application, Outcome& outcome) const override;
};

// Chance picks both the worker and the number. Unlike the fixed count, its bounds must satisfy
// `RequireRange`.
class WorkerRarityRangeCardReward : public BaseWorkerRarityCardReward {
public:
    WorkerRarityRangeCardReward() = default;
    WorkerRarityRangeCardReward(WorkerRarity rarity, int min, int max)
        : BaseWorkerRarityCardReward(rarity), min(min), max(max) {}

    std::string LocalizeAmount(int applicationCount = 1) const override {
        return LocalizeRange(locAmountKey, applicationCount);
    }
    StringMap<std::string> GetLocalizationReplacements(int applicationCount) const override;
    std::string Summarize() const override;

    std::shared_ptr<IReward> TryCombine(const IReward& other) const override;
    int MinAmount() const override { return min; }
    int MaxAmount() const override { return max; }

    int min = 0;
    int max = 0;
    std::string locAmountKey = "RewardMinAmount";

private:
    bool Grant(const Application& application, Outcome& outcome) const override;
    std::string SummarizeGrant(const RewardGrant& grant) const override;
};
