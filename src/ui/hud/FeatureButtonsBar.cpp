/*
 * Gathers the buttons and their notification dots once, then refreshes the buttons on enabling, at
 * an interval and on request.
 */
#include "ui/hud/FeatureButtonsBar.h"

#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "framework/game/GameManager.h"
#include "ui/hud/BaseFeatureButton.h"
#include "ui/notices/BaseNotificationDot.h"

DESCRIBE(FeatureButtonsBar, Component, refreshInterval);

void FeatureButtonsBar::OnStart() {
    // Inactive ones are included, since a button that begins hidden would otherwise never be
    // refreshed.
    for (BaseFeatureButton* button : node().GetComponentsInChildren<BaseFeatureButton>(Include::Inactive)) {
        featureButtons.emplace_back(button);
        for (BaseNotificationDot* dot : button->node().GetComponents<BaseNotificationDot>())
            m_notifDots.emplace_back(dot);
        button->Disable();
    }
}

void FeatureButtonsBar::OnUpdate() {
    if (m_refresh.Every(refreshInterval))
        Refresh();
}

void FeatureButtonsBar::Refresh() {
    // Restarting here keeps a timed refresh from following right after a requested one.
    m_refresh.Restart();
    for (BaseFeatureButton* button : featureButtons)
        if (button)
            GameManager::IsReady() ? button->Refresh() : button->Disable();
}

bool FeatureButtonsBar::HasRedDot() const {
    // Reads the results that the dots hold, without evaluating them anew.
    return std::ranges::any_of(m_notifDots, [](const auto& dot) { return dot && dot->shouldShowRedDotResult; });
}
