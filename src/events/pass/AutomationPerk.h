#pragma once

#include "engine/core/Collections.h"
#include "engine/scene/Throttle.h"
#include "events/pass/BasePerk.h"
#include "production/investments/AutomationSource.h"

/// The golems of the pass: each stack of "AutomationPerk" automates a building of the event for `automationTime`
/// seconds, as if its requirements were met and its cost paid. At the end the building and its workers go back to
/// what they were, unless the player has improved them meanwhile; levels bought for the building are undone. The pass
/// registers it as the source of the automation that production and the board see lent.
class AutomationPerk : public BasePerk, public AutomationSource {
public:
    using Automations = StringMap<std::shared_ptr<AutomationPerkModel>>;
    static constexpr float UPDATE_INTERVAL = 1.0f;

    void Activate(std::shared_ptr<PerkModel> model) override;
    void Deactivate(std::shared_ptr<PerkModel> model) override;
    void StackPerk(std::shared_ptr<PerkModel> model) override;
    void StackConsume(std::shared_ptr<PerkModel> model) override;
    void OnEventPassEnabled() override;

    // The source of lent automation: while the pass is on, through the pass, whose golems are the loans.
    bool IsLending() const override;
    int GetWaitForNextLoan() const override;
    void PrepareLoans() override;
    bool Lend(const std::string& investmentName) override;

    /// Sets the building to work with a golem. Does nothing for a permanent or unknown building, one that a golem
    /// already works, or one whose state cannot be kept. True when the automation has started.
    bool StartAutomation(const std::string& investmentName);
    /// The building is known, not permanent, and no golem works it yet.
    bool CanStartAutomation(const std::string& investmentName) const;

    /// The running automations of the current mode's save; null without a save.
    Automations* GetAutomationModel() const;
    /// Also in the last second before the expiry check restores the building.
    bool HasAutomationPerk(const std::string& investmentName) const override;
    /// 0 without an automation.
    int GetAutomationTimeLeft(const std::string& investmentName) const override;
    /// As last refreshed and saved; 0 without an automation.
    int GetRemainingTime(const std::string& investmentName) const override;
    /// Seconds since the automation started; 0 without one.
    int GetAutomationTime(const std::string& investmentName) const;
    bool IsWorkerBlockedForGolem(const std::string& workerName) const;
    bool NeedRemoveAutomation(int timeStamp) const;

    /// Restores, at once, every automation whose time is over.
    void RemoveExpiredPerks();

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void RefreshRemainingTimes();
    void RestoreInvestment(const AutomationPerkModel& model, const std::string& investmentName);
    int ConfiguredAutomationTime() const;
    void CacheAutomationTime() { m_autimationTime = ConfiguredAutomationTime(); }

    bool m_isActive = false;
    Throttle m_removal;
    int m_autimationTime = 0;
};
