#pragma once

#include "engine/scene/Template.h"
#include "gameboard/displays/InvestmentProductionUIHelper.h"
#include "ui/core/BaseViewBehaviour.h"

class Animator;
class RadialProgressBarBehaviour;
class WorkerConfig;

/// A building's ring, with its info text, its multiplier badge and the hint of a worker's upgrade.
class InvestmentProductionUI : public BaseViewBehaviour {
public:
    void Populate(std::shared_ptr<const InvestmentConfig> config, Action onClick, bool flip);
    /// Meant for every frame.
    void Refresh();
    void OnClick();
    void ShowMultiplierInfo(double multiplier);
    Routine ShowWorkerUpgradeInfo(std::shared_ptr<const WorkerConfig> workerConfig);

    Ref<RadialProgressBarBehaviour> radialProgressBar;
    Ref<Label> progressInfoText;
    Ref<Node> capacityMultiplierContainer;
    Ref<Node> capacityMultiplierBackgroundRect;
    Ref<Animator> capacityMultiplerAnimator;
    Ref<Animator> productionFillerStateAnimator;
    Ref<Animator> workerUpgradeInfoAnimator;
    Ref<Label> capacityMultiplerText;
    Ref<Node> tutorialPointerTarget;
    Color fillColor;
    Color filledColor;
    Ref<Node> readyToCollectPfx;
    float generatorFillSmoothTime = 0.25f;
    float collectorFillSmoothTime = 0.25f;
    float sellerFillSmoothTime = 0.25f;
    float minimumMultiplierBackgroundWidth = 220;
    float minimumMultiplierTextPadding = 60;

    std::shared_ptr<const InvestmentConfig> investmentConfig;

private:
    void OnCreate() override;
    bool Shows(const std::string& investmentName) const;
    void SetUpRing();
    void RefreshRing();
    void RefreshInfoText();
    void RefreshAnimationState();
    void SetAnimationState(ProductionAnimationState state);

    Action m_onClick;
    /// What the info text was made from.
    std::optional<ProductionInfo> m_info;
    /// A time warp has wrapped the cycle, so the ring jumps.
    bool m_overflow = false;
    bool m_updateAnimationStateOnRefresh = false;
};

/// The place of the production display in a building's scenery.
class InvestmentProductionFillerContainer : public BaseViewBehaviour {
public:
    void Populate(std::shared_ptr<const InvestmentConfig> config, Action onClick, bool flip);
    void Refresh();

    Template productionUIPrefab;
    Ref<InvestmentProductionUI> productionUIInstance;
};
