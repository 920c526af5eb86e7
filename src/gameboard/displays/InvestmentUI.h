#pragma once

#include <optional>

#include "content/pools/AssetPoolManager.h"
#include "engine/scene/Throttle.h"
#include "rewards/IReward.h"
#include "ui/core/BaseViewBehaviour.h"

class ParticleSystem;
class ProgressBarBehaviour;
struct InvestmentConfig;

/// An investment's level and rank progress, and the button that buys more levels. A template may leave out any part.
class InvestmentUI : public BaseViewBehaviour, public IAssetPoolable {
public:
    enum class PurchaseState { None, Purchasable, NotEnoughResources, MaxedOut };

    static constexpr float REFRESH_INTERVAL = 0.25f;

    void Populate(std::shared_ptr<const InvestmentConfig> config, bool flip = false);
    void ForceRefreshOnNextUpdate() { m_refresh.Expire(); }
    /// The number of levels that the button buys.
    int CalculatePurchaseAmount() const;
    /// Whether the investment's conditions allow a purchase.
    bool CanPurchase() const;
    void OnPurchaseClick();
    void AssetPoolRelease() override;

    Ref<Node> rankContainer;
    Ref<Label> levelLabel;
    Ref<ProgressBarBehaviour> rankProgressBar;
    Ref<ProgressBarBehaviour> rankProjectedProgressBar;
    Ref<Node> progressBarContainer;
    Ref<ParticleSystem> rankUpPfx;
    Ref<Button> purchaseButton;
    bool hidePurchaseButtonWhenMaxedOut = false;
    Ref<Label> purchaseCostLabel;
    Ref<Label> freeCostLabel;
    Ref<Label> unlockCostLabel;
    Ref<Label> purchaseMessageLabel;
    Ref<Node> purchaseCoin;
    Ref<Node> unlockCoin;
    Color purchaseCostTextColorCanPurchase;
    Color purchaseCostTextColorCannotPurchase;
    Ref<Node> tutorialPointerTarget;

    std::shared_ptr<const InvestmentConfig> investmentConfig;
    /// How far the display moves from its place while it shows the building's level; the plot's layout sets it.
    Vec2 builtOffset{};

    /// Shows or hides a price's coin, which is the money of the town shown.
    static void ShowCoin(Node* coin, bool show);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void FlipHorizontal();
    void Refresh();
    PurchaseState CalculatePurchaseState(double cost) const;
    void RefreshRank(int levelsToBuy);
    void Place(bool built);
    void RefreshPurchase(double cost);
    void SetPurchaseCostUI(double cost);
    void OnPurchased(const std::string& investmentName, const Rewards& rewards, bool rankedUp, bool unlocked);
    void FlyUpWorkerRewards(const Rewards& rewards);

    PurchaseState m_purchaseState = PurchaseState::None;
    Throttle m_refresh;
    bool m_flip = false;
    /// Where the template sets the display.
    std::optional<Vec2> m_place;
};
