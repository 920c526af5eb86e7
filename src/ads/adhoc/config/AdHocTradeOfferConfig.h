#pragma once

#include "ads/adhoc/config/AdHocOfferConfig.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Template.h"

class ICost;
class IReward;

/// An offer that swaps one thing for another. Cost and reward are built anew from the player's state on each call.
struct AdHocTradeOfferConfig : public AdHocOfferConfig {
    /// Null when the player has nothing to pay with.
    virtual std::shared_ptr<ICost> GetCost() const = 0;
    virtual std::shared_ptr<IReward> GetReward() const = 0;

    // Each is empty, or null, without a cost or a reward.
    virtual std::string LocalizeCostName() const;
    virtual std::string LocalizeCostAmount(int applicationCount = 1) const;
    virtual std::string LocalizeCostDescription(int applicationCount = 1) const;
    virtual Sprite GetCostIcon() const;
    /// A view of the cost, shown in place of its icon; null for none.
    virtual Template GetCostPrefab() const;
    /// An instance of that view under `parent`, filled with the cost; null without one.
    virtual Node* InstantiateCostPrefab(Node* parent) const;
    virtual std::string LocalizeRewardName() const;
    virtual std::string LocalizeRewardAmount(int applicationCount = 1) const;
    virtual std::string LocalizeRewardDescription(int applicationCount = 1) const;
    virtual Sprite GetRewardIcon() const;
    virtual Template GetRewardPrefab() const;
};

/// Surplus cards of one worker for "Workers".
struct WorkerCardsForWorkersAdHocTradeOfferConfig : public AdHocTradeOfferConfig {
    /// Cards of the worker with the largest surplus of at least `workerCardCount`.
    std::shared_ptr<ICost> GetCost() const override;
    std::shared_ptr<IReward> GetReward() const override;

    /// The name of the resource "WorkerCard".
    std::string LocalizeCostName() const override;
    std::string LocalizeCostDescription(int applicationCount = 1) const override;
    /// The worker's cell, "WorkerCell", when there is a cost.
    Template GetCostPrefab() const override;
    Node* InstantiateCostPrefab(Node* parent) const override;
    /// `workersAmount` times the count, abbreviated.
    std::string LocalizeRewardAmount(int applicationCount = 1) const override;

    /// Cards paid.
    int workerCardCount = 0;
    /// "Workers" granted.
    double workersAmount = 0;
};
