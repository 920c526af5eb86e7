#include "gameboard/automation/GolemStock.h"

#include "events/pass/EventPassManager.h"
#include "gameboard/automation/AutomationPerk.h"
#include "state/models/PerkModels.h"

void GolemStock::Follow(Action onChanged) {
    AutomationPerk* perk = AutomationPerk::Find();
    if (!perk)
        return;
    m_onChanged = std::move(onChanged);
    StopListeningToAll();
    for (auto* event : {&perk->PerkEnableEvent, &perk->PerkStackEvent, &perk->PerkStackConsumeEvent})
        Listen(*event, [this](const PerkModel& model) {
            m_count = model.stacks;
            m_onChanged();
        });
    EventPassManager::instance().ActivatePerk(PERK_NAME);
}
