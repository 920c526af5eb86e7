#pragma once

#include <string>

#include "engine/core/Event.h"

class AutomationPerkModel;
class PerkModel;

// TODO(events): the pass's perk that lends a golem to a building.
class AutomationPerk : public Tracked {
public:
    /// The pass's perk behaviour named "AutomationPerk", if it is one.
    static AutomationPerk* Find() { return nullptr; }
    int GetAutomationTimeLeft(const std::string&) const { return 0; }

    Event<const PerkModel&> PerkEnableEvent;
    Event<const PerkModel&> PerkStackEvent;
    Event<const PerkModel&> PerkStackConsumeEvent;
    /// Each carries the investment's name.
    Event<std::shared_ptr<AutomationPerkModel>, const std::string&> AutomationStartEvent;
    Event<std::shared_ptr<AutomationPerkModel>, const std::string&> AutomationExpiredEvent;
};
