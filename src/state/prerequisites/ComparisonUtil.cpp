/*
 * Evaluates a comparison that is named by a string. The enum overloads first turn away `None`,
 * then hand their numbers to the overload for doubles. What cannot be compared gives false, which
 * a caller cannot tell from a comparison that did not hold.
 */
#include "state/prerequisites/ComparisonUtil.h"

#include "engine/core/Log.h"

namespace {

bool Refuse(std::string_view comparisonType) {
    if (comparisonType.empty())
        Log::Warning("Comparison type is null or empty.");
    else
        Log::Warning("Unsupported comparison type {}", comparisonType);
    return false;
}

template <class Enum>
bool NeitherIsNone(Enum value1, Enum value2) {
    // `None` is taken to be the enum's zero value. When both are zero, the warning names only
    // value 1.
    if (value1 != Enum{} && value2 != Enum{})
        return true;
    Log::Warning("Value {} is None.", value1 == Enum{} ? 1 : 2);
    return false;
}

} // namespace

bool ComparisonUtil::Compare(double value1, double value2, std::string_view comparisonType) {
    using namespace ComparisonType;
    if (comparisonType == GE)
        return value1 >= value2;
    if (comparisonType == EQ)
        return value1 == value2;
    if (comparisonType == NE)
        return value1 != value2;
    if (comparisonType == GT)
        return value1 > value2;
    if (comparisonType == LT)
        return value1 < value2;
    if (comparisonType == LE)
        return value1 <= value2;
    return Refuse(comparisonType);
}

bool ComparisonUtil::Compare(WorkerRarity value1, WorkerRarity value2, std::string_view comparisonType) {
    // Ranks rarities by their number. Without the casts the call would pick this same overload and
    // never end.
    return NeitherIsNone(value1, value2) && Compare(static_cast<int>(value1), static_cast<int>(value2), comparisonType);
}

bool ComparisonUtil::Compare(WorkerGender value1, WorkerGender value2, std::string_view comparisonType) {
    if (!NeitherIsNone(value1, value2))
        return false;
    // Needed ahead of the shared overload, which would accept "gt" and order genders by their
    // number.
    if (comparisonType != ComparisonType::EQ && comparisonType != ComparisonType::NE)
        return Refuse(comparisonType);
    return Compare(static_cast<int>(value1), static_cast<int>(value2), comparisonType);
}
