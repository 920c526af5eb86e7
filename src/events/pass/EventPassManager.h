#pragma once

#include <optional>

#include "framework/managers/BaseManager.h"

// TODO(events): without the event pass no perk is ever active.
class EventPassManager : public BaseManager<EventPassManager> {
public:
    static inline Event<> eventPassEnabledEvent;

    bool IsEnabled() const { return false; }
    bool IsInvestmentAutomatedByPerk(const std::string&) const { return false; }
    /// Nothing unless the automation perk is working this investment.
    std::optional<int> GetAutomationPerkSecondsRemaining(const std::string&) const { return std::nullopt; }
    void ActivatePerk(const std::string&) {}
    /// In seconds.
    int GetPerkCooldownRemaining(const std::string&) const { return 0; }
    /// Spends a golem on the investment.
    void StartAutomation(const std::string&) {}
};
