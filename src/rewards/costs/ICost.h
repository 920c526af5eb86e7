#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/reflect/Object.h"

/// Something that the player pays. Wherever it takes a count, one below 2 is a single payment.
class ICost : public Object {
public:
    /// What a payment takes, and out of what.
    struct Charge {
        /// The same for costs that draw on the same stock.
        std::string stock;
        double total = 0;
        double held = 0;
    };

    // Scaling starts from the configured amount, and changes this cost: scale a clone of a configured one.
    virtual void ScaleAmount(float scale) = 0;
    virtual void ScaleAmount(int scale) = 0;

    /// Nothing for a cost that cannot be paid from what the player holds; a badly configured one warns.
    virtual std::optional<Charge> GetCharge(int deductionCount) const = 0;
    virtual bool Check(int deductionCount = 1) const = 0;
    /// The caller saves.
    virtual bool TryDeduct(int deductionCount = 1, bool skipCheck = false) = 0;
    virtual int GetPurchasableCount() const = 0;

    virtual Sprite GetIcon() const = 0;
    virtual std::string LocalizeName() const = 0;
    virtual std::string LocalizeAmount(int deductionCount = 1) const = 0;
    virtual std::string Localize(int deductionCount = 1) const = 0;
    virtual std::string LocalizeIcon() const = 0;

    virtual std::shared_ptr<ICost> Clone() const = 0;
};

/// Entries may be null.
using Costs = std::vector<std::shared_ptr<ICost>>;
