// What the perks do for the other parts of the game: the golems, the crates' waiver and the free pull.
#include "ads/gacha/GachaBoxManager.h"
#include "events/pass/ChestPerk.h"
#include "events/pass/EventPassManager.h"
#include "framework/scene/ComponentUtil.h"
#include "rewards/transactions/Transaction.h"
#include "shop/config/ShopItemKinds.h"

bool EventPassManager::StartAutomation(const std::string& investmentName) {
    EnsureAutomationPerk();
    if (!m_automationPerk)
        return false;
    // The transaction's condition reads the saved record through `FindPerk`, which does not fall
    // back on the initial stacks. A perk never used before therefore needs its record made here,
    // or it would be refused as spent.
    if (!PerkIsActive(EventPassPerksNames::AUTOMATION_PERK))
        ActivatePerk(EventPassPerksNames::AUTOMATION_PERK);
    bool started = false;
    // Both conditions come before the record step, so a refusal leaves `started` false and spends
    // nothing. `started` is a local captured by reference: the record step has to run within
    // `Execute`, before this method returns.
    Transaction(GOLEM_TRANSACTION, GameMode::UserEvent)
        .Require([this, investmentName]() -> std::optional<Refusal> {
            const auto golems = FindPerk(EventPassPerksNames::AUTOMATION_PERK);
            if (!golems || golems->stacks <= 0)
                return Refusal{"PerkSpent"};
            if (!m_automationPerk || !m_automationPerk->CanStartAutomation(investmentName))
                return Refusal{"GolemUnavailable"};
            return std::nullopt;
        })
        .Record([this, investmentName, &started] {
            started = m_automationPerk && m_automationPerk->StartAutomation(investmentName);
            // The start comes first and the stack second, so an automation that does not start
            // costs no golem.
            if (started)
                ConsumePerk(EventPassPerksNames::AUTOMATION_PERK);
        })
        .Save(SavePolicy::Immediate)
        .Execute();
    return started;
}

int EventPassManager::PullWithPerk(const std::shared_ptr<GachaBoxConfig>& box, const std::string& perkName) {
    GachaBoxManager& gacha = GachaBoxManager::instance();
    auto pull = gacha.MakePull(box, 1, true, false, true);
    if (!pull)
        return 0;
    // The perk's condition and its cost are added to the pull's own transaction, so a perk without
    // a stack refuses the whole pull. `GetPerkStacks` counts the initial stacks too, so no
    // activation is needed beforehand; `ConsumePerk` makes the record.
    pull->transaction
        .Require([this, perkName]() -> std::optional<Refusal> {
            if (GetPerkStacks(perkName) < 1)
                return Refusal{"PerkSpent"};
            return std::nullopt;
        })
        // The free pull is spent only with the pull.
        .Record([this, perkName] { ConsumePerk(perkName); });
    return gacha.ExecutePull(std::move(*pull));
}

AutomationPerk* EventPassManager::GetAutomationPerk() const {
    return IsEnabled() ? m_automationPerk.get() : nullptr;
}

BasePerk* EventPassManager::GetOrCreateChestPerk(Node& cellNode, const std::shared_ptr<IShopItemConfig>& crate) {
    ChestPerk* perk = ComponentUtil::GetOrCreateComponent<ChestPerk>(&cellNode, true);
    // Binding happens once: a later call with another crate returns the perk still bound to the
    // first. If the first crate was null, the next call binds.
    if (perk && !perk->shopItemsConfig) {
        perk->shopItemsConfig = crate;
        const auto* chest = dynamic_cast<const PackRewardsShopItemConfig*>(crate.get());
        // A crate of another kind, or a null one, gets a cooldown of 0.
        perk->cooldown = chest ? chest->cooldownTime : 0;
    }
    return perk;
}

bool EventPassManager::IsChestCooldownLifted() const {
    // Needs no test of the pass itself, as `GetPerkStacks` gives 0 while it is off.
    return GetPerkStacks(EventPassPerksNames::CHEST_PERK) > 0;
}

int EventPassManager::GetStacks() const {
    return GetPerkStacks(EventPassPerksNames::CHEST_PERK);
}

void EventPassManager::Spend() {
    ConsumePerk(EventPassPerksNames::CHEST_PERK);
}

CrateWaiverCell* EventPassManager::Bind(Node& cellNode, const std::shared_ptr<IShopItemConfig>& crate) {
    // The cast holds because `GetOrCreateChestPerk` returns either a `ChestPerk` or null, and null
    // stays null. Should it ever return another kind of perk, this line must change with it.
    return static_cast<ChestPerk*>(GetOrCreateChestPerk(cellNode, crate));
}

bool EventPassManager::HasAutomationPerk(const std::string& investmentName) const {
    // With the pass off no golem is reported, even if the behaviour still exists; the golem
    // queries below follow the same rule.
    const AutomationPerk* automation = IsEnabled() ? m_automationPerk.get() : nullptr;
    return automation && automation->HasAutomationPerk(investmentName);
}

bool EventPassManager::IsInvestmentAutomatedByPerk(const std::string& investmentName) const {
    const AutomationPerk* automation = IsEnabled() ? m_automationPerk.get() : nullptr;
    return automation && automation->IsAutomatedByPerk(investmentName);
}

bool EventPassManager::IsWorkerBlockedForGolem(const std::string& workerName) const {
    const AutomationPerk* automation = IsEnabled() ? m_automationPerk.get() : nullptr;
    return automation && automation->IsWorkerBlockedForGolem(workerName);
}

int EventPassManager::GetAutomationTimeLeft(const std::string& investmentName) const {
    const AutomationPerk* automation = IsEnabled() ? m_automationPerk.get() : nullptr;
    return automation ? automation->GetAutomationTimeLeft(investmentName) : 0;
}
