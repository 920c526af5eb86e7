#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// A factor or a summand on a trait. One modifier may sit on several traits, which then share its value.
class TraitModifier {
public:
    static constexpr const char* DEFAULT_ID = "default_Id";

    TraitModifier(std::string id, double value);
    virtual ~TraitModifier() = default;

    const std::string& id() const { return m_id; }
    double modValue();
    /// A trait that was already read in this frame shows the new value from the next one.
    void SetModValue(double value) { m_modValue = value; }

protected:
    /// Lets a subclass derive its value from the game's state, at most once a frame.
    virtual void CalculateModValue() {}

private:
    std::string m_id;
    double m_modValue;
    std::optional<uint64_t> m_lastFrameCalculation;
};
