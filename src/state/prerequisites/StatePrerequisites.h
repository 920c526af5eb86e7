/*
 * Declares the conditions on counters, flags, resources, items and spending. Each pairs configured
 * members with a public check and a private Force that writes the state the check reads. Where a
 * comparison is made, the observed amount stands on the left, so the default GE asks for at least
 * the configured one.
 */
#pragma once

#include "engine/reflect/Enum.h"
#include "framework/GameMode.h"
#include "state/prerequisites/BasePrerequisite.h"

class CounterPrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;
    /// The counter in the current mode, whatever `gameMode` says.
    int GetCounter() const;
    bool IsEquivalent(const IPrerequisite* other) const;

    GameMode gameMode = GameMode::None;
    std::string key;
    // Starts out undefined, so that a configuration without a value can be told from one that asks
    // for 0.
    int value = UNDEFINED_INT;
    std::string comparisonType = ComparisonType::GE;

private:
    bool Force(bool pass) override;
};

class FlagPrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;

    GameMode gameMode = GameMode::None;
    std::string key;
    // Has no undefined state: a configuration that leaves it out asks for false.
    bool value = false;

private:
    bool Force(bool pass) override;
};

class ResourceAmountPrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;

    GameMode gameMode = GameMode::None;
    std::string resourceName;
    double amount = UNDEFINED_DOUBLE;
    std::string comparisonType = ComparisonType::GE;

private:
    bool Force(bool pass) override;
    StringMap<std::string> GetLocalizationReplacements() const override;
};

/// Leaves out the items that subscriptions grant.
class ItemCountPrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;

    std::string name;
    int count = UNDEFINED_INT;
    std::string comparisonType = ComparisonType::GE;

private:
    bool Force(bool pass) override;
    StringMap<std::string> GetLocalizationReplacements() const override;
};

enum class AmountCalculationType { None, Average, Accumulative };
DESCRIBE_ENUM(AmountCalculationType, None, Average, Accumulative);

/// Compares the cents paid in the last `period` seconds.
class RealMoneySpentInTimePeriodPrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;

    // INT_MAX seconds is about 68 years, so leaving it out in effect takes in the whole purchase
    // history.
    int period = INT_MAX;
    int value = UNDEFINED_INT;
    // Average is per purchase within the period, not per unit of time.
    AmountCalculationType evaluationType = AmountCalculationType::Average;
    std::string comparisonType = ComparisonType::GE;

private:
    bool Force(bool pass) override;
    int64_t GetAmountSpent() const;
};
