/*
 * Draws numbers from a 64-bit state that each step advances by a constant and then scrambles.
 */
#include "engine/core/Random.h"

// SplitMix64.
uint64_t Random::Next() {
    uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    // Keeps 24 bits, which a float holds exactly, so the largest draw gives exactly 1.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1 << 24) - 1);
}

double Random::Fraction() {
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, because max - min can overflow an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    // For 0 to 10, upper bits at half of 2^32 give 5.
    return static_cast<int>(min + static_cast<int64_t>(((Next() >> 32) * span) >> 32));
}
