#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Throttle.h"

class BaseFeatureButton;
class BaseNotificationDot;

/// Refreshes the feature buttons below it at an interval, and hides them while the game is not ready.
class FeatureButtonsBar : public Component {
public:
    void Refresh();
    bool HasRedDot() const;

    /// In scaled seconds.
    float refreshInterval = 1;
    /// Gathered before the first frame.
    std::vector<Ref<BaseFeatureButton>> featureButtons;

private:
    void OnStart() override;
    void OnEnable() override { Refresh(); }
    void OnUpdate() override;

    std::vector<Ref<BaseNotificationDot>> m_notifDots;
    Throttle m_refresh;
};
