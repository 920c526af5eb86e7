/*
 * Runs the event pass as saved numbers plus registered behaviours. Entering an event loads that
 * event's configuration, hands over waiting passes and prepares the golems. Activation, spending
 * and the tick then change the `PerkModel` records in the save and tell the behaviours listed
 * under the perk's name. Most paths ask `IsEnabled`, which needs the event mode, the loaded
 * configuration and its conditions, so the flag has to be set before behaviours are told to join.
 * Stacks are earned by a round trip: the tick calls the behaviours, and their `PerkStackEvent`
 * brings the model back to `OnStackPerk`, which adds them.
 */
#include "events/pass/EventPassManager.h"

#include <algorithm>

#include "events/UserEventManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/scene/ComponentUtil.h"
#include "framework/time/TimeManager.h"
#include "state/models/UserModel.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"

DESCRIBE_MANAGER(EventPassManager);

namespace {

int Now() {
    return TimeManager::instance().GetServerTime();
}

bool InEvent() {
    return GameManager::CurrentMode() == GameMode::UserEvent;
}

/// Adds stacks up to the most, and restarts the wait for the next one. At the most it changes nothing.
void StackPerk(PerkModel& model, const PerkConfig& config, int perkToStack) {
    if (model.stacks >= config.isStackeable)
        return;
    // The clamp bounds the total, not the amount added: with 2 stacks of at most 3, adding 3 gives
    // 3, not 5.
    model.stacks = std::clamp(model.stacks + perkToStack, 0, config.isStackeable);
    model.timeStamp = Now();
}

void StackConsume(PerkModel& model) {
    if (model.stacks <= 0)
        return;
    --model.stacks;
    // A full perk's timestamp may be long past. Without this restart the next tick would give the
    // spent stack straight back: with a cooldown of 3600 and a timestamp two hours old,
    // `NeedStack` would return 2 at once.
    model.timeStamp = Now();
}

} // namespace

void EventPassManager::OnCreate() {
    CrateWaiver::Register(*this);
    StartRoutine(Initialize());
}

void EventPassManager::OnDestroy() {
    m_perksBehaviours.clear();
}

// The order matters: the configuration comes first, and the waiting flags are delivered before the
// conditions are checked, since those may test the very flags delivered. All the work stands
// before the `co_await`, because `Reset` goes on without waiting; anything placed after it would
// run a frame too late for the activations there.
Routine EventPassManager::Initialize() {
    if (InEvent()) {
        // Every entry into an event takes that event's pass, never the one of an event played before.
        m_config = ConfigManager::instance().GetEventConfig<EventPassConfig>("eventPass");
        DeliverWaitingEventPasses();
        EnsureAutomationPerk();
        if (m_config && PrerequisiteHelper::CheckPrerequisites(m_config->prereqs))
            SetStatePerksBehaviurs(true);
        m_initialized = m_config != nullptr;
        // The golems' behaviour may have been made in an event whose pass was off, and wait for it still.
        if (AutomationPerk* automation = m_automationPerk.get();
            automation && automation->perkName.empty() && IsEnabled())
            automation->OnEventPassEnabled();
    }
    co_await NextFrame();
}

// Activating the perks on every reset does not refill them, as `GetPerk` leaves a record that
// exists untouched. A perk that the configuration does not list is skipped by `ActivatePerk`.
Routine EventPassManager::Reset() {
    if (!InEvent())
        co_return;
    StartRoutine(Initialize());
    if (!IsEnabled())
        co_return;
    for (const std::string* perk : {&EventPassPerksNames::AUTOMATION_PERK, &EventPassPerksNames::CHEST_PERK,
                                    &EventPassPerksNames::MILESTONE_PERK, &EventPassPerksNames::GACHA_PERK})
        ActivatePerk(*perk);
}

// Worked out anew at each call, so a flag set during the event turns the pass on without loading
// the configuration again.
bool EventPassManager::IsEnabled() const {
    return InEvent() && m_config && PrerequisiteHelper::CheckPrerequisites(m_config->prereqs);
}

// The events come before `Reset` so that behaviours waiting for the pass can register first; an
// activation reaches only those already in the registry. The pass's flag must be set by now, or
// `AddPerkBehaviour` turns them away.
void EventPassManager::EventPassEnable() {
    eventPassEnabledEvent();
    AutomationSource::lendingEvent();
    CrateWaiver::offeredEvent();
    StartRoutine(Reset());
}

void EventPassManager::GrantEventPass(const std::string& flagName) {
    UserEventManager& events = UserEventManager::instance();
    if (InEvent() && events.HasActivatedEvent() && events.IsEventEligible(events.activatedSchedule())) {
        // The flag goes in before `EventPassEnable`, whose listeners register only if the
        // conditions already pass.
        UserManager::instance().SetFlag(flagName, true, GameMode::UserEvent);
        EventPassEnable();
        return;
    }
    // Outside the event its save is not written until the event is entered again: the main save, which is, keeps the
    // pass until then.
    UserManager::instance().SetFlag(std::string(WAITING_FLAG_PREFIX) + flagName, true, GameMode::Default);
}

// Turns the stored key back into the flag's own name: "EventPassWaiting_Gold" gives "Gold". A key
// whose value is false is left out. The names are copies, so the caller may prune the flags while
// it walks the list.
std::vector<std::string> EventPassManager::GetWaitingEventPasses() const {
    std::vector<std::string> waiting;
    if (const StringMap<bool>* flags = UserManager::instance().GetFlags(GameMode::Default))
        for (const auto& [key, set] : *flags)
            if (set && key.starts_with(WAITING_FLAG_PREFIX))
                waiting.push_back(key.substr(WAITING_FLAG_PREFIX.size()));
    return waiting;
}

void EventPassManager::DeliverWaitingEventPasses() {
    const std::vector<std::string> waiting = GetWaitingEventPasses();
    if (waiting.empty())
        return;
    UserEventManager& events = UserEventManager::instance();
    // When the activated event is over, the flags stay in the main save and wait for a later
    // entry.
    if (!events.HasActivatedEvent() || !events.IsEventEligible(events.activatedSchedule()))
        return;
    UserManager& users = UserManager::instance();
    for (const std::string& flagName : waiting) {
        users.SetFlag(flagName, true, GameMode::UserEvent);
        users.PruneFlag(std::string(WAITING_FLAG_PREFIX) + flagName, GameMode::Default);
    }
}

// Makes the golems' behaviour on the manager's own node and registers it as the source the other
// layers ask. While the reference holds, further calls do nothing, so callers may ask for it
// freely.
void EventPassManager::EnsureAutomationPerk() {
    if (m_automationPerk)
        return;
    m_automationPerk = ComponentUtil::GetOrCreateComponent<AutomationPerk>(&node(), true);
    if (AutomationPerk* golems = m_automationPerk.get())
        AutomationSource::Register(*golems);
}

bool EventPassManager::ActivatePerk(const std::string& perkName) {
    if (!IsEnabled() || !m_initialized || !GetPerkConfig(perkName))
        return false;
    // The record is made before the behaviours are told, so that `ApplyPerk` has a model to hand
    // them.
    GetPerk(perkName, true);
    EnsureAutomationPerk();
    ApplyPerk(perkName);
    return true;
}

template <class F>
void EventPassManager::ForEachBehaviour(const std::string& perkName, F&& call) {
    // A copy: a behaviour may leave the registry, or another join it, while it is told.
    const std::vector<Ref<BasePerk>> behaviours = m_perksBehaviours;
    // Each reference is resolved when its turn comes, so a behaviour destroyed by an earlier call
    // is skipped.
    for (const Ref<BasePerk>& behaviour : behaviours)
        if (BasePerk* perk = behaviour.get(); perk && perk->perkName == perkName)
            call(*perk);
}

void EventPassManager::ApplyPerk(const std::string& perkName) {
    if (!GetPerkConfig(perkName))
        return;
    ForEachBehaviour(perkName, [&](BasePerk& perk) { perk.Activate(FindPerk(perkName)); });
}

// Spending on a perk without a record activates it first. With 2 initial stacks, the first use
// records 2 and leaves 1. If the activation is refused there is still no model, and nothing is
// spent.
void EventPassManager::ConsumePerk(const std::string& perkName) {
    if (!FindPerk(perkName))
        ActivatePerk(perkName);
    const auto model = FindPerk(perkName);
    if (!model || model->stacks < 1)
        return;
    // The save's map needs no null test after this: `FindPerk` has just found the model in it.
    StackConsume(*model);
    (*GetEventPassModel())[model->perkId] = model;
    ForEachBehaviour(perkName, [&](BasePerk& perk) { perk.StackConsume(FindPerk(perkName)); });
}

EventPassManager::PerkModels* EventPassManager::GetEventPassModel() const {
    const auto user = UserManager::exists() ? UserManager::instance().GetUser() : nullptr;
    return user ? &user->eventPass : nullptr;
}

std::shared_ptr<PerkModel> EventPassManager::FindPerk(const std::string& perkName) const {
    const PerkModels* models = GetEventPassModel();
    if (!models)
        return nullptr;
    const auto found = models->find(perkName);
    return found != models->end() ? found->second : nullptr;
}

std::shared_ptr<PerkModel> EventPassManager::GetPerk(const std::string& perkName, bool createIfEmpty) {
    PerkModels* models = GetEventPassModel();
    if (!models)
        return nullptr;
    if (auto model = FindPerk(perkName); model || !createIfEmpty)
        return model;
    const auto config = GetPerkConfig(perkName);
    auto model = std::make_shared<PerkModel>();
    model->perkId = perkName;
    model->timeStamp = Now();
    // A perk that is not configured starts with no stacks.
    model->stacks = config ? config->initialStacks : 0;
    (*models)[perkName] = model;
    return model;
}

std::shared_ptr<PerkConfig> EventPassManager::GetPerkConfig(const std::string& perkName) const {
    return m_config ? m_config->GetPerkConfig(perkName) : nullptr;
}

int EventPassManager::GetPerkStacks(const std::string& perkName) const {
    const auto config = IsEnabled() && m_initialized ? GetPerkConfig(perkName) : nullptr;
    if (!config)
        return 0;
    const auto model = FindPerk(perkName);
    // Without a record this is the number that `ConsumePerk` would start from, so a view shows the
    // same stacks before and after the record is made.
    return model ? model->stacks : config->initialStacks;
}

int EventPassManager::GetPerkCooldownRemaining(const std::string& perkName) const {
    const auto config = GetPerkConfig(perkName);
    const auto model = FindPerk(perkName);
    if (!config || !model)
        return -1;
    // For a timed perk this is the time to its expiry, for a stackable one the time to its next
    // stack. With a cooldown of 600 and a timestamp of 1000, at 1450 it gives 150. A full
    // stackable perk keeps counting below zero, as its timestamp stands still.
    return config->cooldownTime + model->timeStamp - Now();
}

BasePerk* EventPassManager::GetPerkBehaviour(const std::string& perkName) const {
    if (!IsEnabled())
        return nullptr;
    for (const Ref<BasePerk>& behaviour : m_perksBehaviours)
        if (BasePerk* perk = behaviour.get(); perk && perk->perkName == perkName)
            return perk;
    return nullptr;
}

bool EventPassManager::PerkExists(const std::string& perkName) const {
    return m_initialized && GetPerkConfig(perkName);
}

bool EventPassManager::PerkIsActive(const std::string& perkName) const {
    return FindPerk(perkName) != nullptr;
}

void EventPassManager::AddPerkBehaviour(BasePerk& perk) {
    if (!IsEnabled())
        return;
    // Checked before listening as well as before listing: a second subscription would call
    // `OnStackPerk` twice for one event.
    if (std::ranges::any_of(m_perksBehaviours, [&](const Ref<BasePerk>& known) { return known.get() == &perk; }))
        return;
    Listen(perk.PerkStackEvent, &EventPassManager::OnStackPerk);
    m_perksBehaviours.emplace_back(&perk);
}

void EventPassManager::RemovePerkBehaviour(BasePerk& perk) {
    StopListening(perk.PerkStackEvent);
    // Entries whose behaviour is gone are swept out on the same occasion.
    std::erase_if(m_perksBehaviours, [&](const Ref<BasePerk>& known) { return !known.get() || known.get() == &perk; });
}

void EventPassManager::SetStatePerksBehaviurs(bool state) {
    for (const Ref<BasePerk>& behaviour : m_perksBehaviours)
        if (BasePerk* perk = behaviour.get())
            perk->SetEnabled(state);
}

void EventPassManager::ClearEventPass() {
    m_perksBehaviours.clear();
    if (PerkModels* models = GetEventPassModel())
        models->clear();
}

void EventPassManager::OnUpdate() {
    // Nothing expires or is earned while the pass is off. The time still counts, since it is
    // measured from timestamps: after two hours away, a perk with a cooldown of 3600 and room for
    // two stacks is due both at the next tick.
    if (!m_initialized || !IsEnabled() || !GameManager::IsReady())
        return;
    if (m_tick.Every(UPDATE_INTERVAL))
        Tick();
}

void EventPassManager::Tick() {
    RemoveExpiredPerks();
    UpdateStackablesPerks();
    // A direct call to `Tick` also puts the next timed one a full interval away.
    m_tick.Restart();
}

void EventPassManager::RemoveExpiredPerks() {
    const PerkModels* models = GetEventPassModel();
    if (!models)
        return;
    // The names are gathered first because `DeactivatePerk` erases from the map being walked.
    std::vector<std::string> expired;
    for (const auto& [name, model] : *models) {
        const auto config = GetPerkConfig(name);
        // The limit is inclusive: a cooldown of 60 expires once 60 seconds have passed. A record
        // whose perk is not configured is left alone.
        if (model && config && config->IsTimed() && Now() - model->timeStamp >= config->cooldownTime)
            expired.push_back(name);
    }
    for (const std::string& name : expired)
        DeactivatePerk(name);
}

void EventPassManager::DeactivatePerk(const std::string& perkName) {
    PerkModels* models = GetEventPassModel();
    if (!models || !models->contains(perkName) || !GetPerkConfig(perkName))
        return;
    // Erased before the behaviours are told, so `FindPerk` hands them null unless one of them has
    // recorded the perk again. `Deactivate` must accept a null model.
    models->erase(perkName);
    ForEachBehaviour(perkName, [&](BasePerk& perk) { perk.Deactivate(FindPerk(perkName)); });
}

// The stacks earned since the timestamp, in whole cooldowns: 250 seconds at a cooldown of 100 give
// 2. A cooldown of 0 earns nothing, which also keeps the division valid, and a timestamp ahead of
// the clock gives 0 rather than a negative count.
int EventPassManager::NeedStack(const PerkModel& model, const PerkConfig& config) {
    if (!config.IsStackable() || model.stacks >= config.isStackeable || config.cooldownTime == 0)
        return 0;
    return std::clamp((Now() - model.timeStamp) / config.cooldownTime, 0, config.isStackeable);
}

// Adds no stacks itself, only tells the behaviours of each perk that is due. While none is
// registered the timestamp stays as it is, so the waiting time is kept.
void EventPassManager::UpdateStackablesPerks() {
    const PerkModels* models = GetEventPassModel();
    if (!models)
        return;
    std::vector<std::shared_ptr<PerkModel>> earning;
    for (const auto& [name, model] : *models)
        if (const auto config = GetPerkConfig(name); model && config && NeedStack(*model, *config) > 0)
            earning.push_back(model);
    // Walks the gathered models, not the map, since `OnStackPerk` writes to the map when a
    // behaviour raises its event.
    for (const auto& model : earning)
        ForEachBehaviour(model->perkId, [&](BasePerk& perk) { perk.StackPerk(model); });
}

void EventPassManager::OnStackPerk(std::shared_ptr<PerkModel> model) {
    PerkModels* models = GetEventPassModel();
    const auto config = model ? GetPerkConfig(model->perkId) : nullptr;
    if (!models || !config)
        return;
    // The amount is counted again here, not passed along. If two behaviours of one perk raise the
    // event, the first adds the stacks and moves the timestamp to now, so the second finds nothing
    // due and the stacks are not doubled.
    StackPerk(*model, *config, NeedStack(*model, *config));
    (*models)[model->perkId] = model;
}
