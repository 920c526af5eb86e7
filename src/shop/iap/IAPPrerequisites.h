#pragma once

#include "state/prerequisites/BasePrerequisite.h"

/// Compares how often the store bundle `name` was granted, in the bundle's game mode, with `count`.
class IAPPurchaseCountPrerequisite : public ForciblePrerequisite {
public:
    /// As a file without the fields leaves it: no comparison, which fails.
    IAPPurchaseCountPrerequisite() = default;
    IAPPurchaseCountPrerequisite(std::string name, int count, std::string comparisonType)
        : name(std::move(name)), count(count), comparisonType(std::move(comparisonType)) {}

    bool Check() const override;
    /// 0 for an empty name or a bundle that is not configured.
    int GetPurchaseCounter() const;

    std::string name;
    int count = 0;
    std::string comparisonType;

private:
    bool Force(bool pass) override;
};

/// Passes while whether the store bundle `name` is on sale (the store knows its product and its conditions pass)
/// equals `active`; fails for a bundle that is not configured.
class IAPBundleActivePrerequisite : public BasePrerequisite {
public:
    bool Check() const override;

    std::string name;
    bool active = true;
};
