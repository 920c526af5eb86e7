#pragma once

#include "engine/core/Collections.h"
#include "rewards/costs/ICost.h"

class BaseCost : public ICost {
public:
    std::optional<Charge> GetCharge(int) const override { return std::nullopt; }
    bool Check(int deductionCount = 1) const final;
    bool TryDeduct(int deductionCount = 1, bool skipCheck = false) final;
    int GetPurchasableCount() const override { return 0; }

    Sprite GetIcon() const override { return nullptr; }
    std::string LocalizeName() const override { return {}; }
    std::string LocalizeAmount(int = 1) const override { return {}; }
    std::string Localize(int deductionCount = 1) const final;
    std::string LocalizeIcon() const override { return {}; }

    /// Of the same class, with the configured fields and without the scale.
    std::shared_ptr<ICost> Clone() const final;

    /// Stands for the class name in the key of the description.
    std::string localizationKey;

protected:
    virtual void DeductInternal(int) {}
    virtual std::string GetLocalizationKey() const;
    virtual StringMap<std::string> GetLocalizationReplacements(int) const { return {}; }
    /// Gives `isSet`, and warns when it is false.
    bool Require(std::string_view field, bool isSet, bool suppressDebugLog) const;
};
