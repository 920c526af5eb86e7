#pragma once

#include <cmath>
#include <concepts>
#include <limits>

/// The numeric rules that every calculation of amounts shares.
namespace NumberPrecisionUtil {

/// The one flooring rule: amounts, costs and capacities pass through it before they are stored or shown.
template <std::floating_point Real>
Real Floor(Real value) {
    return std::floor(value);
}

template <std::floating_point Real>
Real Abs(Real value) {
    return std::abs(value);
}

template <std::floating_point Real>
bool IsNonZero(Real value) {
    return Abs(value) > std::numeric_limits<Real>::denorm_min();
}

template <std::floating_point Real>
bool EqualsTo(Real value1, std::type_identity_t<Real> value2) {
    return !IsNonZero(value1 - value2);
}

/// The remainder of the magnitudes, so never negative. A divisor of 0 logs an error and gives the lowest double.
double Mod(double dividend, double divisor);
/// Keeps the signs: a dividend below the divisor is its own remainder.
float Mod(float dividend, float divisor);

} // namespace NumberPrecisionUtil
