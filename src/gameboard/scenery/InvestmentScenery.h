#pragma once

#include <optional>

#include "content/pools/AssetPoolManager.h"
#include "engine/assets/Sprite.h"
#include "rewards/IReward.h"
#include "ui/core/BaseViewBehaviour.h"

class AmountVisualizationBehaviour;
class Animator;
class BaseInvestmentLocator;
class DroneLocator;
class IconAndAmountBehaviour;
class InvestmentAutomationButtonContainer;
class InvestmentProductionFillerContainer;
class InvestmentProductionUI;
class ShineEffect;
class WorkerLocator;
struct InvestmentConfig;

/// A building on the board, or its plot before the first purchase. Once bound it follows its investment by itself.
class InvestmentScenery : public BaseViewBehaviour, public IAssetPoolable {
public:
    static constexpr float UNLOCK_ANIMATION_DELAY_TIME = 3.5f;
    static constexpr const char* EMPTY_PLOT_INVESTMENT_ICON = "ProductionFillerIcon";

    void Populate(BaseInvestmentLocator& locator, bool flipScenery);
    /// An effect that has hidden the button for a moment does not undo this when it ends.
    void SetAutomationButtonActive(bool active);
    void RefreshInfo();
    DroneLocator* GetDroneLocator(int slotIndex) const;
    WorkerLocator* GetWorkerLocator(int slotIndex) const;
    /// Null for a building without a ring.
    InvestmentProductionUI* productionUI() const;
    void AssetPoolRelease() override;

    /// The building or its ring was tapped.
    Event<> SceneryClickedDelegates;

    // Set by the template; each may be left out. Entry i of a list belongs to terrain i + 1.
    Ref<Animator> newInvestmentPFX;
    Ref<AmountVisualizationBehaviour> amountVisualizer;
    Ref<InvestmentProductionFillerContainer> productionFillerContainer;
    Ref<InvestmentAutomationButtonContainer> automationFeatureButtonContainer;
    std::vector<Ref<Node>> terrainDressings;
    Ref<Node> emptyPlot;
    Ref<Node> emptyPlotIconContainer;
    std::vector<Ref<Node>> seasonalEmptyPlots;
    std::vector<Ref<Node>> seasonalEmptyPlotsFlipped;
    int workerLocatorMax = 2;
    /// A whole picture, which takes the place of the building's once it is automated.
    Ref<Node> improvedBuilding;
    Ref<Node> decorativeObjects;

    // Found at creation.
    Ref<Image> buildingImage;
    Ref<Node> workerLocatorContainer;
    Ref<Node> droneLocatorContainer;
    std::vector<Ref<DroneLocator>> droneLocators;
    std::vector<Ref<WorkerLocator>> workerLocators;
    Ref<Node> storageContainer;
    Ref<IconAndAmountBehaviour> storageIconAndAmount;

    // Null while the scenery lies in the pool.
    Ref<BaseInvestmentLocator> investmentLocator;
    std::shared_ptr<InvestmentConfig> investmentConfig;

protected:
    void OnCreate() override;
    virtual void OnPopulate() { RefreshImprovedBuilding(); }
    virtual void OnSceneryClick() { SendDrones(); }

private:
    void FindParts();
    void JoinEvents();
    bool Shows(const std::string& investmentName) const;
    bool IsBuilt() const;
    void SendDrones();
    void FlipHorizontal();

    void RefreshAll();
    void RefreshStorage();
    void RefreshStorageCounter();
    /// Jumps to the amount without counting.
    void ResetStorageCounter();
    void RefreshPlotDisplay();
    void RefreshImprovedBuilding();
    void RefreshShine();

    void OnPurchased(const std::string& investmentName, const Rewards& rewards, bool rankedUp, bool unlocked);
    void ShowPurchase(const Rewards& rewards);
    void OnAutomationUnlocked(const std::string& investmentName);
    void OnWorkerLevelUp(const std::string& workerName);
    void OnBuildingImproved();
    Routine PlayUnlock(Rewards rewards);
    Routine PlayImprovement();
    /// The automation button gives way to an effect, and then is as it was.
    void HideAutomationButton();
    void RestoreDisplays();

    void PlaceReadouts(const BaseInvestmentLocator& locator);

    bool m_flipped = false;
    /// Where the building sets its stock counter, its production ring and its automation button.
    std::optional<Vec2> m_stockPlace;
    std::optional<Vec2> m_ringPlace;
    std::optional<Vec2> m_automationPlace;
    Ref<ShineEffect> m_shine;
    Sprite m_storageFullSprite;
    Sprite m_storageEmptySprite;
    /// The investment whose capacity counts as a full storage.
    std::string m_fillTarget;
    bool m_automationButtonHidden = false;
};
