#pragma once

#include "ui/notices/BaseNotificationDot.h"

/// The badge on the publisher's button, which invites a guest to sign in.
class PellavanceButtonNotificationDot : public BaseNotificationDot {
protected:
    Routine ShouldShowRedDot() override;
};
