#pragma once

#include <string_view>

namespace ComparisonType {

inline constexpr char EQ[] = "eq";
inline constexpr char NE[] = "ne";
inline constexpr char GT[] = "gt";
inline constexpr char GE[] = "ge";
inline constexpr char LT[] = "lt";
inline constexpr char LE[] = "le";

} // namespace ComparisonType

namespace OperatorType {

inline constexpr char AND[] = "and";
inline constexpr char OR[] = "or";

} // namespace OperatorType

enum class WorkerGender;
enum class WorkerRarity;

/// The observed value comes first, the configured one second. An unknown type, or a `None`, warns and gives false.
namespace ComparisonUtil {

/// Exact, without tolerance; so it serves integers and floats as well.
bool Compare(double value1, double value2, std::string_view comparisonType);
bool Compare(WorkerRarity value1, WorkerRarity value2, std::string_view comparisonType);
/// Knows only "eq" and "ne".
bool Compare(WorkerGender value1, WorkerGender value2, std::string_view comparisonType);

} // namespace ComparisonUtil
