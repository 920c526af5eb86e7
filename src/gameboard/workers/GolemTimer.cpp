#include "gameboard/workers/GolemTimer.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "framework/time/TimeUtil.h"
#include "production/investments/AutomationSource.h"

DESCRIBE(GolemTimer, Component, timeLeft);

void GolemTimer::UpdateTimeLeft(std::string name) {
    m_lender = AutomationSource::Lending();
    investmentName = std::move(name);
}

void GolemTimer::OnUpdate() {
    if (m_lender && timeLeft && !investmentName.empty())
        timeLeft->SetText(TimeUtil::FormatClockRemaining(m_lender->GetAutomationTimeLeft(investmentName)));
}
