#pragma once

#include "progression/workers/views/WorkerCell.h"
#include "ui/core/BaseScreen.h"

class DeepLinkPanel;
class ResourceCell;

/// Every worker as a card. Those unlocked since the last visit are marked as new until the player leaves.
class WorkerScreen : public BaseScreen {
public:
    /// Whether the shop can be offered as the place to find cards.
    static bool CanLinkToShop();

    Routine Populate() override;
    bool IsReachedWithoutMenu() const override { return true; }
    void RefreshCellLayout();

    void OnSortByInvestmentToggleChanged(bool isOn);
    void OnSortByRarityToggleChanged(bool isOn) { OnSortByInvestmentToggleChanged(!isOn); }

    Ref<ResourceCell> workerResource;
    Ref<WorkerCellLayout> cellLayout;
    Ref<DeepLinkPanel> shopLinkPanel;

private:
    void OnCreate() override;
    void SetIsActiveScreen(bool isActiveScreen);

    bool m_sortByInvestment = true;
    bool m_isActiveScreen = false;
};
