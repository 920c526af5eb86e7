/*
 * Turns linear progress into eased progress, and steps a damped spring. Eased settles both ends
 * itself, then picks a base curve that starts slowly; Out and InOut derive the other variants by
 * mirroring that one function. SmoothDamp stands apart and keeps no state but the velocity, which
 * its caller hands back at each step.
 */
#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float PI = std::numbers::pi_v<float>;

float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Sine(float t) {
    return 1 - std::cos(t * PI / 2);
}
float Expo(float t) {
    // Gives about 0.001 at t = 0, so the exact 0 comes from the end check in Eased.
    return std::exp2(10 * (t - 1));
}
float Back(float t) {
    constexpr float OVERSHOOT = 1.70158f;
    // Dips below 0 until t is about 0.63; at 0.5 it gives about -0.088.
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}
float InOut(float (*in)(float), float t) {
    // Each half runs at double speed and half height: with Quad, 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// A fall and three hops, each half as long and a quarter as high as the one before.
float Bounce(float t) {
    const float x = t * 2.75f;
    if (x < 1)
        return Quad(x);
    if (x < 2)
        return Quad(x - 1.5f) + 0.75f;
    return x < 2.5f ? Quad(x - 2.25f) + 0.9375f : Quad(x - 2.625f) + 0.984375f;
}

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::Step:
        return 0;
    case Ease::InQuad:
        return Quad(t);
    case Ease::OutQuad:
        return Out(Quad, t);
    case Ease::InOutQuad:
        return InOut(Quad, t);
    case Ease::InCubic:
        return Cubic(t);
    case Ease::OutCubic:
        return Out(Cubic, t);
    case Ease::InOutCubic:
        return InOut(Cubic, t);
    case Ease::InSine:
        return Sine(t);
    case Ease::OutSine:
        return Out(Sine, t);
    case Ease::InOutSine:
        return InOut(Sine, t);
    case Ease::InExpo:
        return Expo(t);
    case Ease::OutExpo:
        return Out(Expo, t);
    case Ease::InBack:
        return Back(t);
    case Ease::OutBack:
        return Out(Back, t);
    case Ease::OutBounce:
        return Bounce(t);
    case Ease::OutElastic:
        return 1 - std::exp2(-10 * t) * std::cos(t * 2 * PI / 0.3f);
    }
    return t;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The lower bound keeps a smooth time of 0 from dividing by zero.
    const float frequency = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-frequency * deltaTime);
    const float distance = current - target;
    const float drift = (velocity + frequency * distance) * deltaTime;
    const float remaining = (distance + drift) * decay;
    // A change of sign means the step went past the target, so it lands there and stops. Starting
    // on the target counts too, which drops any velocity left.
    const bool passed = remaining * distance <= 0;
    velocity = passed ? 0 : (velocity - frequency * drift) * decay;
    return passed ? target : target + remaining;
}
