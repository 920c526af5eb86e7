#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Throttle.h"
#include "events/pass/AutomationPerk.h"
#include "events/pass/EventPassConfig.h"
#include "framework/managers/BaseManager.h"
#include "shop/config/CrateWaiver.h"
#include "state/models/PerkModels.h"

class GachaBoxConfig;
class IShopItemConfig;

/// The event pass: its configuration, whether it is on, the saved state of each perk and the behaviours that serve
/// them. It keeps the numbers (stacks and a timestamp) and tells the behaviours registered under a perk's name what
/// happens to it; what a perk does is theirs. The layers below see its golems as the registered `AutomationSource`,
/// and the pass itself, which registers, as the shop's `CrateWaiver`.
class EventPassManager : public BaseManager<EventPassManager>, public CrateWaiver {
public:
    using PerkModels = StringMap<std::shared_ptr<PerkModel>>;
    static constexpr float UPDATE_INTERVAL = 1.0f;

    /// Raised when the pass reward is applied, before the perks are activated; `AutomationSource::lendingEvent`
    /// follows it.
    static inline Event<> eventPassEnabledEvent;

    /// In an event, loads the pass of its template and makes the golems' behaviour ready.
    Routine Initialize();
    /// In an event, initializes and, once the pass is on, activates the four perks.
    Routine Reset();

    /// Null outside an event, or when its template names no readable pass.
    const std::shared_ptr<EventPassConfig>& config() const { return m_config; }
    /// In an event, with a configuration whose conditions pass.
    bool IsEnabled() const;
    /// Tells the behaviours that wait for the pass, then activates the perks.
    void EventPassEnable();
    /// The pass reward: inside an event that still runs, sets the flag `flagName` in its save. Elsewhere the main
    /// save keeps it until an event that runs is entered. An event that is over never gets it.
    void GrantEventPass(const std::string& flagName);
    /// The flags that wait in the main save for an event to be entered.
    std::vector<std::string> GetWaitingEventPasses() const;
    static constexpr std::string_view WAITING_FLAG_PREFIX = "EventPassWaiting_";

    /// Makes sure the save holds the perk and tells its behaviours. False when the pass is off, the manager not
    /// initialized or the perk not configured.
    bool ActivatePerk(const std::string& perkName);
    /// Uses one stack; nothing without one. A record of the transaction that spends it, which saves; a perk that the
    /// save holds no record of yet is recorded first, with its first stacks.
    void ConsumePerk(const std::string& perkName);
    /// The stacks a perk has: as saved, or its first stacks while the save holds no record of it yet. 0 while the
    /// pass is off or for a perk that is not configured. Changes nothing, for the views.
    int GetPerkStacks(const std::string& perkName) const;
    /// Sets a golem to work the building, as one transaction of the event's save. The golem is spent only when the
    /// automation has started. True then.
    bool StartAutomation(const std::string& investmentName);
    /// The box's free pull that a stack of the perk gives, spent with the pull in one transaction. The number pulled,
    /// 0 without a stack or when the pull is refused.
    int PullWithPerk(const std::shared_ptr<GachaBoxConfig>& box, const std::string& perkName);
    /// The names of its transactions.
    static constexpr const char* GOLEM_TRANSACTION = "GolemStart";

    /// With `createIfEmpty`, a missing model is made with the configured first stacks. Null without a save.
    std::shared_ptr<PerkModel> GetPerk(const std::string& perkName, bool createIfEmpty = false);
    std::shared_ptr<PerkModel> FindPerk(const std::string& perkName) const;
    std::shared_ptr<PerkConfig> GetPerkConfig(const std::string& perkName) const;
    /// In seconds, negative once passed; -1 for a perk that is not configured or has no model.
    int GetPerkCooldownRemaining(const std::string& perkName) const;
    /// The first registered behaviour with the name; null while the pass is off.
    BasePerk* GetPerkBehaviour(const std::string& perkName) const;
    /// The golems' behaviour, once the pass is on.
    AutomationPerk* GetAutomationPerk() const;
    bool PerkExists(const std::string& perkName) const;
    bool PerkIsActive(const std::string& perkName) const;
    /// The perks of the current mode's save; null without a save.
    PerkModels* GetEventPassModel() const;

    /// Only while the pass is on; a behaviour already registered is listed once.
    void AddPerkBehaviour(BasePerk& perk);
    /// Whatever the mode: a behaviour that goes leaves no trace here.
    void RemovePerkBehaviour(BasePerk& perk);
    void SetStatePerksBehaviurs(bool state);
    /// Forgets the registered behaviours and the save's perks.
    void ClearEventPass();
    const std::vector<Ref<BasePerk>>& perksBehaviours() const { return m_perksBehaviours; }

    // The crates of the shop.

    /// The chest perk of a crate's cell, made on the cell's node the first time and bound to the crate.
    BasePerk* GetOrCreateChestPerk(Node& cellNode, const std::shared_ptr<IShopItemConfig>& crate);
    /// The crates that use the chest perk have no cooldown: the pass is on and the perk has stacks.
    bool IsChestCooldownLifted() const;

    // The shop's waiver of the crates' cooldown: the chest perk.
    bool IsOffered() const override { return IsEnabled(); }
    bool IsLifted() const override { return IsChestCooldownLifted(); }
    int GetStacks() const override;
    void Spend() override;
    CrateWaiverCell* Bind(Node& cellNode, const std::shared_ptr<IShopItemConfig>& crate) override;

    // The golems, for the board and the offline time.

    /// A golem has the building, also in the last second before it is restored.
    bool HasAutomationPerk(const std::string& investmentName) const;
    bool IsInvestmentAutomatedByPerk(const std::string& investmentName) const;
    bool IsWorkerBlockedForGolem(const std::string& workerName) const;
    /// In seconds, from the clock; 0 without a golem.
    int GetAutomationTimeLeft(const std::string& investmentName) const;

    /// Runs the tick's work at once: expires the timed perks, then refills the stackable ones.
    void Tick();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    void EnsureAutomationPerk();
    /// Hands the passes that wait in the main save to the activated event's save.
    void DeliverWaitingEventPasses();
    void ApplyPerk(const std::string& perkName);
    void DeactivatePerk(const std::string& perkName);
    void RemoveExpiredPerks();
    void UpdateStackablesPerks();
    void OnStackPerk(std::shared_ptr<PerkModel> model);
    static int NeedStack(const PerkModel& model, const PerkConfig& config);
    template <class F>
    void ForEachBehaviour(const std::string& perkName, F&& call);

    std::shared_ptr<EventPassConfig> m_config;
    std::vector<Ref<BasePerk>> m_perksBehaviours;
    Ref<AutomationPerk> m_automationPerk;
    Throttle m_tick;
};
