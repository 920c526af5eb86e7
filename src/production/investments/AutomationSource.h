#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "state/models/PerkModels.h"

/// Automation lent to a building for a while, over what the player has bought for it: the golems of a festival's
/// pass. Production and the board ask this of whoever lends it, and hear its events; the lender implements it and
/// registers itself, so that neither needs to know the feature that lends.
class AutomationSource {
public:
    using Loan = std::shared_ptr<AutomationPerkModel>;

    /// The registered source while it lends; null while it does not, or with none registered.
    static AutomationSource* Lending();
    /// Takes the place of the one registered before. It stays registered until it is destroyed.
    static void Register(AutomationSource& source);

    /// Raised when lending begins, as the pass is bought.
    static inline Event<> lendingEvent;

    /// Each carries the building's name. The end is raised once the building is restored, before its loan goes.
    Event<Loan, const std::string&> AutomationStartEvent;
    Event<Loan, const std::string&> AutomationExpiredEvent;
    /// The number of loans ready to be given, each time it may have changed.
    Event<int> readyEvent;

    virtual ~AutomationSource() = default;

    virtual bool IsLending() const = 0;
    /// Also in the last second before the building is restored.
    virtual bool HasAutomationPerk(const std::string& investmentName) const = 0;
    /// In seconds, from the clock; 0 without a loan.
    virtual int GetAutomationTimeLeft(const std::string& investmentName) const = 0;
    bool IsAutomatedByPerk(const std::string& investmentName) const {
        return GetAutomationTimeLeft(investmentName) > 0;
    }
    /// In seconds, as last saved; 0 without a loan. What an absence may credit the building with.
    virtual int GetRemainingTime(const std::string& investmentName) const = 0;
    /// In seconds until the next loan is ready; negative once the wait is over, until the next tick brings it, and
    /// -1 before anything is known of them.
    virtual int GetWaitForNextLoan() const = 0;
    /// Makes its loans ready to be counted, and tells `readyEvent`.
    virtual void PrepareLoans() = 0;
    /// Lends the building automation, as one transaction. True when it has started.
    virtual bool Lend(const std::string& investmentName) = 0;
};
