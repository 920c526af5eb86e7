/*
 * Holds a modifier's value, letting a derived one recalculate on its first read in a frame and
 * counting changes to set ones.
 */
#include "production/boosts/TraitModifier.h"

#include "engine/scene/Time.h"

TraitModifier::TraitModifier(std::string id, double value) : TraitModifier(std::move(id), value, false) {}

TraitModifier::TraitModifier(std::string id, double value, bool derived)
    : m_id(id.empty() ? DEFAULT_ID : std::move(id)), m_modValue(value), m_derived(derived) {}

void TraitModifier::SetModValue(double value) {
    // A value that compares unequal to itself counts as new each time.
    if (!m_derived && !(value == m_modValue))
        ++s_setValuesVersion;
    m_modValue = value;
}

double TraitModifier::modValue() {
    // The frame is empty until the first read, so that read always calculates. It is noted before
    // the call, so a nested read returns the present value instead of recursing.
    if (const uint64_t frame = Time::frameCount(); m_lastFrameCalculation != frame) {
        m_lastFrameCalculation = frame;
        CalculateModValue();
    }
    return m_modValue;
}
