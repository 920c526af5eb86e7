#include "gameboard/workers/GolemTimer.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "events/pass/EventPassManager.h"
#include "framework/time/TimeUtil.h"

DESCRIBE(GolemTimer, Component, timeLeft);

void GolemTimer::UpdateTimeLeft(std::string name) {
    m_automationPerk = EventPassManager::instance().GetAutomationPerk();
    investmentName = std::move(name);
}

void GolemTimer::OnUpdate() {
    if (m_automationPerk && timeLeft && !investmentName.empty())
        timeLeft->SetText(TimeUtil::FormatClockRemaining(m_automationPerk->GetAutomationTimeLeft(investmentName)));
}
