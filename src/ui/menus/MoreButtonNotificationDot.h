#pragma once

#include "ui/notices/BaseNotificationDot.h"

class Image;

/// Marks the way to the More screen while mail or the sign-in bonus waits there.
class MoreButtonNotificationDot : public BaseNotificationDot {
public:
    void RefreshButton(bool showRedDot);

    Ref<Image> activeDotImage;
    Ref<Image> inactiveDotImage;

protected:
    Routine ShouldShowRedDot() override;
};
