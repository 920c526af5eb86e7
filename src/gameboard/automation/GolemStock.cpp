#include "gameboard/automation/GolemStock.h"

#include "events/pass/EventPassManager.h"

void GolemStock::Follow(Action onChanged) {
    EventPassManager& pass = EventPassManager::instance();
    AutomationPerk* perk = pass.GetAutomationPerk();
    if (!perk)
        return;
    m_onChanged = std::move(onChanged);
    StopListeningToAll();
    for (auto* event : {&perk->PerkEnableEvent, &perk->PerkStackEvent, &perk->PerkStackConsumeEvent})
        Listen(*event, [this](const std::shared_ptr<PerkModel>& model) {
            m_count = model ? model->stacks : 0;
            m_onChanged();
        });
    pass.ActivatePerk(EventPassPerksNames::AUTOMATION_PERK);
}
