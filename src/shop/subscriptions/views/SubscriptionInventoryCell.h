#pragma once

#include "engine/scene/Throttle.h"
#include "ui/inventory/InventoryCells.h"

class SubscriptionConfig;

/// A held subscription in the inventory: its remaining periods, the countdown to the next one, and the claim of the
/// current one. It hides itself once the subscription has nothing more to give.
class SubscriptionInventoryCell : public BaseInventoryCell {
public:
    /// Real seconds.
    static constexpr float REFRESH_INTERVAL = 1;

    /// Marks the subscription as seen, so that its red dot shows this once.
    void Populate(std::shared_ptr<ICellData> cellData) override;
    void OnUpdate() override;
    void Refresh() override;
    /// Collects the current period's reward.
    void OnClaimButtonClick();
    void OnInfoClick();

    Ref<Image> iconImage;
    Ref<Label> nameText;
    Ref<Label> descriptionText;
    Ref<Label> remainingPeriodsText;
    Ref<Node> timerPanel;
    Ref<Label> timerMessageText;
    Ref<Label> timerText;
    Ref<Button> claimButton;
    Ref<Button> infoButton;

    std::shared_ptr<SubscriptionConfig> subscriptionConfig;

private:
    Throttle m_refreshes = Throttle::Realtime();
};
