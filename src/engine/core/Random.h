#pragma once

#include <cstdint>

/// A small generator whose draws depend on the seed alone, whatever the standard library. Tests override `Next`.
class Random {
public:
    explicit Random(uint64_t seed = 0) : m_state(seed) {}
    virtual ~Random() = default;

    void Seed(uint64_t seed) { m_state = seed; }
    virtual uint64_t Next();

    /// From 0 to 1, both included.
    float Value();
    /// From 0 up to, but without, 1.
    double Fraction();
    /// From `min` up to, but without, `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    uint64_t m_state;
};
