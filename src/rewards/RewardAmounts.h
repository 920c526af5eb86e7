#pragma once

#include <cstdint>
#include <string>

/// Arithmetic that the kinds of reward share. Counts stop at the limits of an int.
namespace RewardAmounts {

/// The most draws, repeats or pack contents that the rules may ask of one reward. Each is drawn and granted one by
/// one, so that many more would hold the game up for minutes, and their rewards fill the memory.
inline constexpr int MOST_DRAWS = 10'000;
/// The largest weight of a loot entry. A draw is made against the sum of a table's weights, which must stay finite.
inline constexpr float MOST_ODDS = 1e9f;

int Product(int a, int b);
int Sum(int a, int b);

/// A whole number from `least` to `most`, both included.
double Draw(double least, double most);

/// The text of `key` with its "min" and "max"; `fallback` when there is no key or its text is empty.
std::string LocalizeRange(const std::string& key, std::string min, std::string max, std::string fallback);

/// For `CompareTo`: below 0 when `a` is the smaller.
template <class T>
int Compare(const T& a, const T& b) {
    return (a > b) - (a < b);
}

} // namespace RewardAmounts
