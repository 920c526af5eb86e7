/*
 * Derives an observed value that satisfies or breaks a comparison by adding a small step to the
 * configured value. Both overloads look the step up in one table, so a comparison type without a
 * row there cannot be forced.
 */
#include "state/prerequisites/ValidatableUtil.h"

#include "engine/core/Log.h"
#include "engine/reflect/Serializer.h"
#include "state/prerequisites/ComparisonUtil.h"

namespace {

struct Steps {
    std::string_view comparisonType;
    int toPass;
    int toFail;
};

// For a configured 10, GE passes with 10 and fails with 9, GT passes with 11 and fails with 10,
// and NE passes with 9 and fails with 10.
constexpr Steps STEPS[] = {
    {ComparisonType::EQ, 0, -1}, {ComparisonType::GE, 0, -1}, {ComparisonType::LE, 0, 1},
    {ComparisonType::GT, 1, 0},  {ComparisonType::LT, -1, 0}, {ComparisonType::NE, -1, 0},
};

std::optional<int> GetStep(bool pass, std::string_view comparisonType) {
    for (const Steps& steps : STEPS)
        if (steps.comparisonType == comparisonType)
            return pass ? steps.toPass : steps.toFail;
    const std::string_view wanted = pass ? "valid" : "invalid";
    if (comparisonType.empty())
        Log::Warning("Cannot get {} value; comparison type is null or empty.", wanted);
    else
        Log::Warning("Cannot get {} value; unsupported comparison type {}", wanted, comparisonType);
    return std::nullopt;
}

} // namespace

std::optional<int> ValidatableUtil::GetForcingValue(bool pass, int value, std::string_view comparisonType) {
    const std::optional<int> step = GetStep(pass, comparisonType);
    // INT_MAX + 1 would overflow, and no int is greater, so GT INT_MAX cannot be made to pass nor
    // LE INT_MAX to fail.
    if (!step || value == UNDEFINED_INT || (value == INT_MAX && *step > 0))
        return std::nullopt;
    return value + *step;
}

std::optional<double> ValidatableUtil::GetForcingValue(bool pass, double value, std::string_view comparisonType) {
    const std::optional<int> step = GetStep(pass, comparisonType);
    if (!step || value == UNDEFINED_DOUBLE)
        return std::nullopt;
    return value + *step;
}
