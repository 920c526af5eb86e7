/*
 * Holds a worker card price as a configured amount and an optional scaled one. `ScaleAmount` sets
 * the second, and every payment is worked out from `GetAmount`, which picks between them.
 */
#pragma once

#include "framework/ICellData.h"
#include "rewards/costs/BaseCost.h"

class WorkerCardCost : public BaseCost, public ICellData {
public:
    WorkerCardCost() = default;
    WorkerCardCost(std::string workerName, int amount) : workerName(std::move(workerName)), amount(amount) {}

    /// Floors. A product of 0 leaves the configured amount in force.
    void ScaleAmount(float scale) override;
    void ScaleAmount(int scale) override;
    float amountScale() const { return m_amountScale; }
    /// One payment, scaled.
    int GetAmount() const { return m_scaledAmount != 0 ? m_scaledAmount : amount; }

    std::optional<Charge> GetCharge(int deductionCount) const override;
    int GetPurchasableCount() const override;

    // Built from the configured amount, so scaling leaves the id unchanged: "Bram" at 10 stays
    // "Bram10".
    std::string GetId() const override { return workerName + std::to_string(amount); }
    Sprite GetIcon() const override;
    std::string LocalizeName() const override;
    std::string LocalizeAmount(int deductionCount = 1) const override;
    std::string LocalizeIcon() const override { return "WorkerIcon_" + workerName; }

    std::string workerName;
    int amount = 0;

private:
    void DeductInternal(int deductionCount) override;

    bool IsValid(bool suppressDebugLog = false) const;
    void SetScale(float scale, double scaledAmount);
    // A count below 1 is charged as one payment. The result is double because 2,000,000 cards
    // times 2,000 payments is 4,000,000,000, more than an int holds.
    double GetTotalAmount(int deductionCount) const {
        return static_cast<double>(GetAmount()) * std::max(deductionCount, 1);
    }

    float m_amountScale = 1;
    // Set by `SetScale`; 0 means that `amount` applies.
    int m_scaledAmount = 0;
};
