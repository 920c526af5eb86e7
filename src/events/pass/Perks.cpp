// The perks that serve the shop, the crafting dialog and the event's views.

#include "engine/reflect/Describe.h"
#include "events/pass/ChestPerk.h"
#include "events/pass/EventPassManager.h"
#include "events/pass/GachaPerk.h"
#include "events/pass/MilestonePerk.h"

DESCRIBE(ChestPerk, BasePerk, cooldown, haveStacks);
DESCRIBE(GachaPerk, BasePerk);
DESCRIBE(MilestonePerk, BasePerk);

void ChestPerk::OnCreate() {
    perkName = EventPassPerksNames::CHEST_PERK;
    // A perk made while the pass is on has missed the event that announced it, so it registers at
    // once. Otherwise it waits.
    if (EventPassManager::instance().IsEnabled())
        EventPassManager::instance().AddPerkBehaviour(*this);
    else
        Listen(EventPassManager::eventPassEnabledEvent, &ChestPerk::OnEventPassEnabled);
}

void ChestPerk::OnEventPassEnabled() {
    StopListening(EventPassManager::eventPassEnabledEvent);
    // This runs before `EventPassEnable` starts the reset, so the activation that follows already
    // finds the perk registered.
    EventPassManager::instance().AddPerkBehaviour(*this);
}

void ChestPerk::Activate(std::shared_ptr<PerkModel> model) {
    haveStacks = model && model->stacks > 0;
    // Read before the model is moved into the base call, after which the pointer is empty.
    const int stacks = model ? model->stacks : 0;
    BasePerk::Activate(std::move(model));
    stacksEvent(stacks);
}

void ChestPerk::Deactivate(std::shared_ptr<PerkModel> model) {
    haveStacks = false;
    BasePerk::Deactivate(std::move(model));
}

// The model is the object the save holds, so stacks that `OnStackPerk` adds during the base call
// show in the count sent after it. `Activate` then sends the count again and refreshes
// `haveStacks`; listeners of `stacksEvent` must bear the same number twice.
void ChestPerk::StackPerk(std::shared_ptr<PerkModel> model) {
    BasePerk::StackPerk(model);
    stacksEvent(model ? model->stacks : 0);
    Activate(std::move(model));
}

void ChestPerk::StackConsume(std::shared_ptr<PerkModel> model) {
    // A second pointer to the model, since the parameter is moved away before the count is read.
    const auto consumed = model;
    BasePerk::StackConsume(std::move(model));
    stacksEvent(consumed ? consumed->stacks : 0);
}

void ChestPerk::ResetCoolDown() {
    // Holds until the next `Activate`, which sets it again from the model.
    haveStacks = false;
}

void GachaPerk::OnCreate() {
    perkName = EventPassPerksNames::GACHA_PERK;
    Listen(EventPassManager::eventPassEnabledEvent, &GachaPerk::OnEventPassEnabled);
}

// The perk keeps listening, so this may run more than once; `AddPerkBehaviour` ignores one already
// listed.
void GachaPerk::OnEventPassEnabled() {
    EventPassManager::instance().AddPerkBehaviour(*this);
}

// Empty on purpose of the override: the base is not called and the perk stays registered, so a
// later activation still reaches it.
void GachaPerk::Deactivate(std::shared_ptr<PerkModel>) {}

void MilestonePerk::OnCreate() {
    perkName = EventPassPerksNames::MILESTONE_PERK;
    Listen(EventPassManager::eventPassEnabledEvent, &MilestonePerk::OnEventPassEnabled);
}

void MilestonePerk::OnEventPassEnabled() {
    EventPassManager::instance().AddPerkBehaviour(*this);
}

void MilestonePerk::Activate(std::shared_ptr<PerkModel> model) {
    BasePerk::Activate(std::move(model));
    Log::Error("Activate({})", perkName);
}

void MilestonePerk::StackPerk(std::shared_ptr<PerkModel> model) {
    BasePerk::StackPerk(std::move(model));
    Log::Error("StackPerk({})", perkName);
}

void MilestonePerk::StackConsume(std::shared_ptr<PerkModel> model) {
    BasePerk::StackConsume(std::move(model));
    Log::Error("StackConsume({})", perkName);
}

void MilestonePerk::Deactivate(std::shared_ptr<PerkModel>) {
    // Called from within `ForEachBehaviour`, whose copy of the registry lets the perk leave during
    // the walk. It still listens for the pass, so the next announcement registers it again.
    EventPassManager::instance().RemovePerkBehaviour(*this);
}
