#include "gameboard/workers/GolemTimer.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "production/investments/AutomationSource.h"

DESCRIBE(GolemTimer, Component, timeLeft);

void GolemTimer::UpdateTimeLeft(std::string name) {
    m_lender = AutomationSource::Lending();
    investmentName = std::move(name);
}

std::string GolemTimer::FormatTimeLeft(int seconds) {
    // A golem works for hours: its time reads as every other duration of the game, the hours with it.
    return seconds > 0 ? LocalizationManager::instance().FormatTime(seconds, 2) : "";
}

void GolemTimer::OnUpdate() {
    if (m_lender && timeLeft && !investmentName.empty())
        timeLeft->SetText(FormatTimeLeft(m_lender->GetAutomationTimeLeft(investmentName)));
}
