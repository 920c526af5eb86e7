#pragma once

#include "events/UserEventScheduleConfig.h"

struct UserEventTemplateConfig;

struct UserEventsConfig {
    /// Seconds after an event's end from which its save is removed; 0 keeps them all.
    int prunePeriod = 0;
    int navigationButtonHighlightCooldownPeriod = 0;
    /// The total prestige level from which events can be entered.
    int unlockLevel = 0;
    Prerequisites prereqs;
    std::vector<std::shared_ptr<UserEventTemplateConfig>> templates;
    /// Their order decides ties.
    std::vector<std::shared_ptr<UserEventScheduleConfig>> schedules;
};
