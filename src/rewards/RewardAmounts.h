#pragma once

#include <cstdint>
#include <string>

/// Arithmetic that the kinds of reward share. Counts stop at the limits of an int.
namespace RewardAmounts {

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
