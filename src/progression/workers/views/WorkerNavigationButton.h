/*
 * Declares a navigation button with two looks, whose current look is remembered in
 * `m_displayType`.
 */
#pragma once

#include "ui/navigation/BaseNavigationButton.h"

/// Leads to the worker screen, and tells how many new workers wait there.
class WorkerNavigationButton : public BaseNavigationButton {
public:
    enum class DisplayType { Default, NewWorker };

    NavigationRole role() const override { return NavigationRole::Worker; }
    void Select() override;

    Highlight TryHighlight() override;
    void ShowNewWorker();
    void ShowDefaultDisplay() override { Show(DisplayType::Default); }
    // Empty for the default look, so the name tells only of a special display.
    std::string GetDisplayName() const override { return m_displayType == DisplayType::NewWorker ? "NewWorker" : ""; }
    DisplayType displayType() const { return m_displayType; }

    Ref<Node> newWorkerDisplay;
    Ref<Node> buttonBackground;
    Ref<Node> highlightedButtonBackground;
    Ref<Label> newWorkerText;

private:
    void Show(DisplayType displayType);

    // Written by Show alone. Until its first call, the nodes keep the state their template gave
    // them.
    DisplayType m_displayType = DisplayType::Default;
};
