/*
 * Keeps reward counts within an int, draws random amounts and words ranges.
 */
#include "rewards/RewardAmounts.h"

#include <cmath>

#include "content/text/LocalizationManager.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"

namespace RewardAmounts {

namespace {

int Clamp(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

} // namespace

int Product(int a, int b) {
    // Widened before multiplying: 100000 times 100000 gives INT_MAX.
    return Clamp(int64_t{a} * b);
}

int Sum(int a, int b) {
    return Clamp(int64_t{a} + b);
}

double Draw(double least, double most) {
    // From 10 to 20 there are 11 values: a fraction of 0.5 gives 10 + 5 = 15. The minimum caps the
    // result at `most`.
    return std::min(most, least + std::floor(Service<Random>().Fraction() * (most - least + 1)));
}

std::string LocalizeRange(const std::string& key, std::string min, std::string max, std::string fallback) {
    if (key.empty())
        return fallback;
    const std::string text = LocalizationManager::instance().GetText(key, {{"min", min}, {"max", max}});
    return text.empty() ? fallback : text;
}

} // namespace RewardAmounts
