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
    void SetModValue(double value);
    /// Whether the value is derived from the game's state in each frame, rather than only set.
    bool derived() const { return m_derived; }
    /// Changes whenever a modifier that is not derived is given a new value, so that a trait that holds only such
    /// modifiers knows that its value still holds.
    static uint64_t setValuesVersion() { return s_setValuesVersion; }

protected:
    /// For a subclass that derives its value from the game's state in `CalculateModValue`.
    TraitModifier(std::string id, double value, bool derived);
    /// Lets a subclass derive its value from the game's state, at most once a frame.
    virtual void CalculateModValue() {}

private:
    static inline uint64_t s_setValuesVersion = 0;

    std::string m_id;
    double m_modValue;
    bool m_derived = false;
    std::optional<uint64_t> m_lastFrameCalculation;
};
