// Objectives that are made of other objectives.
#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "progression/objectives/BaseObjective.h"

/// Passes when all ("and") or any ("or") of its objectives do.
class ComplexObjective : public BaseObjective {
public:
    std::string operatorType;
    // Optional, so that a list left out differs from an empty one. Left out, it warns and fails;
    // empty, it needs 0 passes under "and" but still needs 1 under "or".
    std::optional<std::vector<std::shared_ptr<IObjective>>> objectives;

private:
    // Expresses the operator as a number of passes: with three objectives, "and" requires 3 and
    // "or" requires 1.
    Amount Required() const override {
        if (operatorType.empty())
            return Unset("operatorType");
        if (!objectives)
            return Unset("objectives");
        if (operatorType == "and")
            return objectives->size();
        if (operatorType == "or")
            return 1;
        Log::Warning("Cannot evaluate objective; unsupported operator type \"{}\"", operatorType);
        return std::nullopt;
    }

    Amount Current() const override {
        // GetCurrentAmount can arrive here without Check, so this repeats the validation; without
        // it an unset list would be dereferenced below.
        if (!Required())
            return std::nullopt;
        // A null entry never passes but still counts in the size, so it keeps "and" from being
        // met.
        const auto passes = [](const auto& objective) { return objective && objective->Check(); };
        // If two of three objectives pass, "and" has 2 of 3, while "or" has 1 of 1 and stops at
        // the first pass.
        return operatorType == "and" ? std::ranges::count_if(*objectives, passes)
                                     : std::ranges::any_of(*objectives, passes);
    }
};
DESCRIBE(ComplexObjective, BaseObjective, operatorType, objectives);

/// Passes when the current amounts of its objectives add up to `requiredAmount`.
class CumulativeObjective : public BaseObjective {
public:
    std::vector<std::shared_ptr<IObjective>> objectives;
    double requiredAmount = UNDEFINED_DOUBLE;

private:
    Amount Required() const override {
        return requiredAmount == UNDEFINED_DOUBLE ? Unset("requiredAmount") : requiredAmount;
    }

    Amount Current() const override {
        if (objectives.empty())
            return Unset("objectives");
        double sum = 0;
        // Only amounts count here, not whether an objective passes: 3 and 4 give 7 even if both
        // miss their own goals. A null entry adds 0.
        for (const auto& objective : objectives)
            sum += objective ? objective->GetCurrentAmount() : 0;
        return sum;
    }
};
DESCRIBE(CumulativeObjective, BaseObjective, objectives, requiredAmount);
