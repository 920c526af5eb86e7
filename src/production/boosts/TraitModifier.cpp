#include "production/boosts/TraitModifier.h"

#include "engine/scene/Time.h"

TraitModifier::TraitModifier(std::string id, double value)
    : m_id(id.empty() ? DEFAULT_ID : std::move(id)), m_modValue(value) {}

double TraitModifier::modValue() {
    if (const uint64_t frame = Time::frameCount(); m_lastFrameCalculation != frame) {
        m_lastFrameCalculation = frame;
        CalculateModValue();
    }
    return m_modValue;
}
