/*
 * Passes a lender's golem count on to a view, listening before PrepareLoans so that a count raised
 * during it is not missed.
 */
#include "gameboard/automation/GolemStock.h"

#include "production/investments/AutomationSource.h"

void GolemStock::Follow(Action onChanged) {
    AutomationSource* lender = AutomationSource::Lending();
    if (!lender)
        return;
    m_onChanged = std::move(onChanged);
    StopListeningToAll();
    Listen(lender->readyEvent, [this](int count) {
        m_count = count;
        m_onChanged();
    });
    lender->PrepareLoans();
}
