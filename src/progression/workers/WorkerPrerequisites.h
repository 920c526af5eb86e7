#pragma once

#include "state/prerequisites/BasePrerequisite.h"

/// Base of the conditions on a worker's level. Each comparison type has a sentence of its own.
class BaseWorkerLevelPrerequisite : public ForciblePrerequisite {
public:
    int level = 0;
    std::string comparisonType = ComparisonType::GE;

protected:
    std::string GetLocalizationKey() const override;
    StringMap<std::string> GetLocalizationReplacements() const override { return {{"level", std::to_string(level)}}; }
    /// Nothing for a level that no worker can have now.
    std::optional<int> GetForcedLevel(bool pass) const;
};

class WorkerLevelPrerequisite : public BaseWorkerLevelPrerequisite {
public:
    bool Check() const override;

    std::string name;

private:
    bool Force(bool pass) override;
    StringMap<std::string> GetLocalizationReplacements() const override;
};

class AnyWorkerLevelPrerequisite : public BaseWorkerLevelPrerequisite {
public:
    /// The worker whom forcing raises.
    static constexpr const char* VALIDATION_WORKER_NAME = "Bram";

    bool Check() const override;

private:
    bool Force(bool pass) override;
};

/// Passes when some worker holds so many cards beyond the cost of the next level.
class WorkerCardSurplusPrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;

    int minimumSurplus = 0;

private:
    bool Force(bool pass) override;
};
