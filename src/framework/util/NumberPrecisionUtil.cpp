#include "framework/util/NumberPrecisionUtil.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace NumberPrecisionUtil {
namespace {

template <typename Real>
Real Remainder(Real dividend, Real divisor) {
    if (EqualsTo(dividend, divisor))
        return 0;
    return dividend < divisor ? dividend : dividend - divisor * Floor(dividend / divisor);
}

} // namespace

double Mod(double dividend, double divisor) {
    if (!IsNonZero(divisor)) {
        Log::Error("Failed to get remainder;divisor cannot be equal than 0");
        return std::numeric_limits<double>::lowest();
    }
    // The quotient may round up to a whole number, which would leave a remainder just below 0.
    return std::max(0.0, Remainder(Abs(dividend), Abs(divisor)));
}

float Mod(float dividend, float divisor) {
    if (divisor == 0) {
        Log::Error("Failed to get remainder;divisor cannot be less or equal than 0");
        return std::numeric_limits<float>::lowest();
    }
    return Remainder(dividend, divisor);
}

} // namespace NumberPrecisionUtil
