/*
 * Declares a cost in one resource that keeps its configured name and amount apart from the scale
 * laid over them. GetAmount chooses between the configured and the scaled amount, and
 * GetTotalAmount multiplies that choice for several payments.
 */
#pragma once

#include "engine/reflect/Serializer.h"
#include "rewards/RewardInterfaces.h"
#include "rewards/costs/BaseCost.h"

class ResourceCost : public BaseCost, public ICellData, public ICraftItem {
public:
    ResourceCost() = default;
    ResourceCost(std::string resourceName, double amount) : resourceName(std::move(resourceName)), amount(amount) {}

    /// Floors. A product of 0 leaves the configured amount in force.
    void ScaleAmount(float scale) override;
    void ScaleAmount(int scale) override;
    float amountScale() const { return m_amountScale; }
    /// One payment, scaled.
    double GetAmount() const { return m_scaledAmount != 0 ? m_scaledAmount : amount; }

    std::optional<Charge> GetCharge(int deductionCount) const override;
    int GetPurchasableCount() const override;

    std::string GetId() const override;
    Sprite GetIcon() const override;
    std::string LocalizeName() const override;
    std::string LocalizeAmount(int deductionCount = 1) const override;
    std::string LocalizeIcon() const override;

    // These two are the described fields; the scale is not among them.
    std::string resourceName;
    double amount = UNDEFINED_DOUBLE;

private:
    void DeductInternal(int deductionCount) override;
    std::string GetLocalizationKey() const override;
    StringMap<std::string> GetLocalizationReplacements(int deductionCount) const override;

    bool IsValid(bool suppressDebugLog = false) const;
    // Both scaling overloads end here, so the factor and its product change together.
    void SetScale(float scale, double scaledAmount);
    // With an amount of 30, a count of 3 gives 90, and a count of 0 or below still gives 30.
    double GetTotalAmount(int deductionCount) const { return GetAmount() * std::max(deductionCount, 1); }

    float m_amountScale = 1;
    // 0 means that no scaled amount is in force.
    double m_scaledAmount = 0;
};
