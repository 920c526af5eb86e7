/*
 * Passes each change of a perk on to listeners as an event and keeps the behaviour registered with
 * the pass manager from enabling until destruction.
 */
#include "events/pass/BasePerk.h"

#include "engine/reflect/Describe.h"
#include "events/pass/EventPassManager.h"

DESCRIBE(BasePerk, Component, perkName);

void BasePerk::Activate(std::shared_ptr<PerkModel> model) {
    PerkEnableEvent(std::move(model));
}

void BasePerk::Deactivate(std::shared_ptr<PerkModel> model) {
    PerkDisableEvent(std::move(model));
}

void BasePerk::StackPerk(std::shared_ptr<PerkModel> model) {
    PerkStackEvent(std::move(model));
}

void BasePerk::StackConsume(std::shared_ptr<PerkModel> model) {
    PerkStackConsumeEvent(std::move(model));
}

void BasePerk::OnEnable() {
    EventPassManager::instance().AddPerkBehaviour(*this);
}

void BasePerk::OnDestroy() {
    // At shutdown the manager may already be gone, and then there is no registry to leave.
    if (EventPassManager::exists())
        EventPassManager::instance().RemovePerkBehaviour(*this);
}
