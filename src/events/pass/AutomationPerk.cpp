/*
 * Runs timed automations of event buildings and undoes them when their time is over.
 * StartAutomation stores a snapshot of the building and its workers in the user's save under the
 * building's name, stamped with server time. OnUpdate then refreshes the remaining times and, at a
 * slower pace, has RemoveExpiredPerks put the snapshots back. Expiry is judged against a cached
 * duration, so every path that brings the perk into service sets perkName where needed and then
 * caches the time.
 */
#include "events/pass/AutomationPerk.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "events/pass/EventPassManager.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/workers/WorkerManager.h"
#include "state/models/UserModel.h"
#include "state/user/UserManager.h"

DESCRIBE(AutomationPerk, BasePerk);

namespace {

int Now() {
    return TimeManager::instance().GetServerTime();
}

std::shared_ptr<UserModel> CurrentSave() {
    return UserManager::exists() ? UserManager::instance().GetUser() : nullptr;
}

/// What the building and its workers were before the golem came, and the golem set to work; null when the active
/// level does not hold the building.
std::shared_ptr<AutomationPerkModel> AutomationInvestment(const std::string& investmentName) {
    PrestigeManager& prestige = PrestigeManager::instance();
    const auto& level = prestige.activeLevelConfig();
    const auto investment = level ? level->GetInvestmentConfigByName(investmentName) : nullptr;
    if (!investment)
        return nullptr;
    return prestige.AutomateInvestmentSavingInfo(investment, level->prestige,
                                                 level->prestige == prestige.GetTotalPrestigeLevel());
}

} // namespace

void AutomationPerk::OnCreate() {
    EventPassManager& pass = EventPassManager::instance();
    if (!pass.IsEnabled()) {
        // With the pass off, setup is left to OnEventPassEnabled, which stops listening once it
        // has run.
        Listen(EventPassManager::eventPassEnabledEvent, &AutomationPerk::OnEventPassEnabled);
        return;
    }
    perkName = EventPassPerksNames::AUTOMATION_PERK;
    pass.AddPerkBehaviour(*this);
    CacheAutomationTime();
}

void AutomationPerk::OnEventPassEnabled() {
    // The name comes first: without it ConfiguredAutomationTime returns 0, and a cached time of 0
    // makes every automation due at once.
    perkName = EventPassPerksNames::AUTOMATION_PERK;
    StopListening(EventPassManager::eventPassEnabledEvent);
    EventPassManager& pass = EventPassManager::instance();
    pass.ActivatePerk(perkName);
    pass.AddPerkBehaviour(*this);
    CacheAutomationTime();
}

void AutomationPerk::Activate(std::shared_ptr<PerkModel> model) {
    // The base call consumes the model, so a copy of the pointer is kept to report the stacks
    // afterwards; a null model reports 0.
    const auto activated = model;
    BasePerk::Activate(std::move(model));
    readyEvent(activated ? activated->stacks : 0);
    EventPassManager::instance().AddPerkBehaviour(*this);
    m_isActive = true;
    CacheAutomationTime();
}

void AutomationPerk::StackPerk(std::shared_ptr<PerkModel> model) {
    const auto stacked = model;
    BasePerk::StackPerk(std::move(model));
    readyEvent(stacked ? stacked->stacks : 0);
}

void AutomationPerk::StackConsume(std::shared_ptr<PerkModel> model) {
    const auto consumed = model;
    BasePerk::StackConsume(std::move(model));
    readyEvent(consumed ? consumed->stacks : 0);
}

bool AutomationPerk::IsLending() const {
    return EventPassManager::instance().IsEnabled();
}

int AutomationPerk::GetWaitForNextLoan() const {
    return EventPassManager::instance().GetPerkCooldownRemaining(EventPassPerksNames::AUTOMATION_PERK);
}

void AutomationPerk::PrepareLoans() {
    EventPassManager::instance().ActivatePerk(EventPassPerksNames::AUTOMATION_PERK);
}

bool AutomationPerk::Lend(const std::string& investmentName) {
    return EventPassManager::instance().StartAutomation(investmentName);
}

void AutomationPerk::Deactivate(std::shared_ptr<PerkModel> model) {
    // From here OnUpdate does nothing, but the entries stay in the save. Their time stamps keep
    // ageing, so those overdue are restored at an expiry check after the next activation.
    m_isActive = false;
    BasePerk::Deactivate(std::move(model));
    EventPassManager::instance().RemovePerkBehaviour(*this);
}

int AutomationPerk::ConfiguredAutomationTime() const {
    if (perkName.empty())
        return 0;
    const auto config = EventPassManager::instance().GetPerkConfig(perkName);
    return config ? config->automationTime : 0;
}

// Points into the save itself, so changes through it are changes to the save. Fetch it again for
// each use, because it is valid only while that save is alive.
AutomationPerk::Automations* AutomationPerk::GetAutomationModel() const {
    const auto save = CurrentSave();
    return save ? &save->automationPerk : nullptr;
}

bool AutomationPerk::CanStartAutomation(const std::string& investmentName) const {
    const auto& configs = InvestmentManager::instance().investmentConfigsByName();
    const auto config = configs.find(investmentName);
    if (config == configs.end() || !config->second || config->second->permanent)
        return false;
    const Automations* automations = GetAutomationModel();
    // An entry with a null model also blocks a new start here, although HasAutomationPerk reports
    // it as no automation.
    return automations && !automations->contains(investmentName);
}

bool AutomationPerk::StartAutomation(const std::string& investmentName) {
    if (!CanStartAutomation(investmentName))
        return false;
    const auto model = AutomationInvestment(investmentName);
    if (!model || !model->investmentInfo) {
        Log::Warning("can't automate {} doesn't exist", investmentName);
        return false;
    }
    model->timeStamp = Now();
    // RestoreInvestment writes this flag back, so the building always comes out of the automation
    // unautomated.
    model->investmentInfo->automated = false;
    model->remainingTime = std::max(0, ConfiguredAutomationTime());
    (*GetAutomationModel())[investmentName] = model;
    AutomationStartEvent(model, investmentName);
    return true;
}

bool AutomationPerk::HasAutomationPerk(const std::string& investmentName) const {
    const Automations* automations = GetAutomationModel();
    return automations && ValueOr(*automations, investmentName) != nullptr;
}

int AutomationPerk::GetAutomationTimeLeft(const std::string& investmentName) const {
    const Automations* automations = GetAutomationModel();
    const auto model = automations ? ValueOr(*automations, investmentName) : nullptr;
    // Computed from the clock on each call, unlike GetRemainingTime, which returns the stored
    // figure. Started at 1000 with 300 seconds configured, it gives 50 at 1250 and 0 from 1300 on.
    return model ? std::max(0, ConfiguredAutomationTime() + model->timeStamp - Now()) : 0;
}

int AutomationPerk::GetRemainingTime(const std::string& investmentName) const {
    const Automations* automations = GetAutomationModel();
    const auto model = automations ? ValueOr(*automations, investmentName) : nullptr;
    return model ? model->remainingTime : 0;
}

int AutomationPerk::GetAutomationTime(const std::string& investmentName) const {
    const Automations* automations = GetAutomationModel();
    const auto model = automations ? ValueOr(*automations, investmentName) : nullptr;
    return model ? Now() - model->timeStamp : 0;
}

bool AutomationPerk::IsWorkerBlockedForGolem(const std::string& workerName) const {
    const Automations* automations = GetAutomationModel();
    return automations && std::ranges::any_of(*automations, [&](const auto& entry) {
               // Tests the key alone, so a worker recorded with a null snapshot is blocked as
               // well.
               return entry.second && entry.second->workers.contains(workerName);
           });
}

bool AutomationPerk::NeedRemoveAutomation(int timeStamp) const {
    // Due exactly when the time left reaches 0: started at 1000 with 300 cached seconds, it is
    // kept at 1299 and removed at 1300.
    return Now() - timeStamp >= m_autimationTime;
}

void AutomationPerk::OnUpdate() {
    if (!m_isActive || !GameManager::IsReady() || GameManager::CurrentMode() != GameMode::UserEvent)
        return;
    // Remaining times stand still while the pass is off, but expiry below goes on, so buildings
    // are still given back after the pass ends.
    if (EventPassManager::instance().IsEnabled())
        RefreshRemainingTimes();
    if (m_removal.Every(UPDATE_INTERVAL))
        RemoveExpiredPerks();
}

void AutomationPerk::RefreshRemainingTimes() {
    Automations* automations = GetAutomationModel();
    if (!automations)
        return;
    const int automationTime = ConfiguredAutomationTime();
    for (const auto& [name, model] : *automations)
        if (model)
            model->remainingTime = std::max(0, automationTime + model->timeStamp - Now());
}

void AutomationPerk::RemoveExpiredPerks() {
    Automations* automations = GetAutomationModel();
    if (!automations)
        return;
    // Names are collected first because erasing from the map while iterating over it would
    // invalidate the loop.
    std::vector<std::string> expired;
    for (const auto& [name, model] : *automations)
        if (model && NeedRemoveAutomation(model->timeStamp))
            expired.push_back(name);
    for (const std::string& name : expired) {
        // This copy of the pointer keeps the model alive for the event. The building is restored
        // before listeners hear of the expiry, and the entry is erased only after them.
        const auto model = ValueOr(*automations, name);
        RestoreInvestment(*model, name);
        AutomationExpiredEvent(model, name);
        automations->erase(name);
    }
}

void AutomationPerk::RestoreInvestment(const AutomationPerkModel& model, const std::string& investmentName) {
    const auto save = CurrentSave();
    if (!save)
        return;
    if (const auto investment = ValueOr(save->investments, investmentName); investment && model.investmentInfo) {
        // What was bought for the building while the golem worked goes with the golem; what it made stays.
        investment->automated = model.investmentInfo->automated;
        // Level and progress return to the snapshot even if they rose meanwhile.
        investment->level = model.investmentInfo->level;
        investment->progress = model.investmentInfo->progress;
    }
    InvestmentManager& investments = InvestmentManager::instance();
    for (const auto& [workerName, before] : model.workers) {
        const auto current = ValueOr(save->workers, workerName);
        if (!current)
            continue;
        // The level the automation calls for is the yardstick: a worker above it has been improved
        // by the player and is left alone.
        const int required = investments.GetWorkerLevelForAutomation(workerName);
        if (before) {
            // With a required level of 3 and 5 cards before, a worker at level 3 with 4 cards is
            // put back; one at level 4, or with 6 cards, is kept. Assigning the contents keeps the
            // same object in the save.
            if (current->level <= required && current->cards <= before->cards)
                *current = *before;
        } else if (current->level <= required && current->cards <= 0) {
            save->workers.erase(workerName);
        }
    }
    // Comes last, so that the traits are worked out from the restored building and workers.
    investments.RefreshInvestmentTraits(investmentName);
}
