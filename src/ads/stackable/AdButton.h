#pragma once

#include "engine/scene/Throttle.h"
#include "framework/BaseBehaviour.h"

class Animator;
class Label;

/// The board's button to the stackable ad bonus: the time left while it runs, else "Watch".
class AdButton : public BaseBehaviour {
public:
    static constexpr const char* WATCH_AD = "WatchAd";
    static constexpr float UPDATE_INTERVAL = 1;

    void RefreshTimer();
    void OnClick();

    /// With the boolean "AdActivated".
    Ref<Animator> animator;
    Ref<Label> adButtonText;

private:
    void OnStart() override;
    void OnUpdate() override;

    Throttle m_refresh;
};
