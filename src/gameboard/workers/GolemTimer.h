#pragma once

#include "engine/scene/Component.h"

class AutomationSource;
class Label;

/// Counts down the time for which the golem still works a building.
class GolemTimer : public Component {
public:
    void UpdateTimeLeft(std::string name);

    Ref<Label> timeLeft;
    std::string investmentName;

private:
    void OnUpdate() override;

    Ref<AutomationSource> m_lender;
};
