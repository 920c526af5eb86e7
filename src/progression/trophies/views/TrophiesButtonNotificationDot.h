#pragma once

#include "progression/trophies/TrophyType.h"
#include "ui/notices/BaseNotificationDot.h"

/// Marks a button while a trophy of its type has rewards to collect.
class TrophiesButtonNotificationDot : public BaseNotificationDot {
public:
    std::string trophyType = TrophyType::TROPHY;

protected:
    void OnCreate() override;
    Routine ShouldShowRedDot() override;
};
