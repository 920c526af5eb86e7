#pragma once

#include "ui/notices/BaseNotificationDot.h"

/// The badge of the inbox's button, lit while a grant waits.
class InboxButtonNotificationDot : public BaseNotificationDot {
protected:
    Routine ShouldShowRedDot() override;
};
