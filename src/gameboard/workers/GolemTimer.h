#pragma once

#include <string>

#include "engine/scene/Component.h"

class AutomationSource;
class Label;

/// Counts down the time for which the golem still works a building.
class GolemTimer : public Component {
public:
    void UpdateTimeLeft(std::string name);
    /// The time left as the game writes a duration, in its two greatest units; nothing once it has run out.
    static std::string FormatTimeLeft(int seconds);

    Ref<Label> timeLeft;
    std::string investmentName;

private:
    void OnUpdate() override;

    Ref<AutomationSource> m_lender;
};
