/*
 * Displays an investment's production as a ring with a text, and drives the animators for its
 * state, its multiplier and worker upgrades. Refresh reads the current figures through the helper
 * namespace and passes them to the text and the ring. Manager events are filtered by Shows; some
 * act at once, while others set a flag that a later Refresh uses up. The filler container creates
 * this UI from a prefab and forwards Populate and Refresh to it.
 */
#include "gameboard/displays/InvestmentProductionUI.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/motion/Animator.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "framework/scene/GameObjectUtil.h"
#include "framework/util/StringUtil.h"
#include "production/investments/InvestmentManager.h"
#include "progression/workers/WorkerManager.h"
#include "ui/progress/RadialProgressBarBehaviour.h"

DESCRIBE(InvestmentProductionUI, BaseViewBehaviour, radialProgressBar, progressInfoText, capacityMultiplierContainer,
         capacityMultiplierBackgroundRect, capacityMultiplerAnimator, productionFillerStateAnimator,
         workerUpgradeInfoAnimator, capacityMultiplerText, tutorialPointerTarget, fillColor, filledColor,
         readyToCollectPfx, generatorFillSmoothTime, collectorFillSmoothTime, sellerFillSmoothTime,
         minimumMultiplierBackgroundWidth, minimumMultiplierTextPadding, OnClick);
DESCRIBE(InvestmentProductionFillerContainer, BaseViewBehaviour, productionUIPrefab);

namespace Helper = InvestmentProductionUIHelper;

namespace {

constexpr float WORKER_UPGRADE_INFO_TIME = 3.5f;

} // namespace

void InvestmentProductionUI::OnCreate() {
    Listen(InvestmentManager::investmentPurchasedEvent, [this](const std::string& name, const Rewards&, bool rankedUp,
                                                               bool) {
        if (!rankedUp || !Shows(name))
            return;
        // A multiplier of 1 would change nothing, so it is not announced, but the new rank still
        // updates the animation state.
        if (const double multiplier = InvestmentManager::instance().GetCurrentRankMultipliaer(name); multiplier > 1)
            ShowMultiplierInfo(multiplier);
        RefreshAnimationState();
    });
    // Only marks the state as outdated, so several changes between two refreshes cost one animator
    // update. The |= keeps the mark when a later event concerns another investment.
    Listen(InvestmentManager::investmentStateModifiedEvent,
           [this](const std::string& name) { m_updateAnimationStateOnRefresh |= Shows(name); });
    Listen(InvestmentManager::investmentAutomationUnlockedEvent, [this](const std::string& name) {
        if (Shows(name))
            RefreshAnimationState();
    });
    Listen(InvestmentManager::onInvestmentAccelerateProductionByTimePeriod,
           [this](const std::string& name) { m_overflow = Shows(name); });
}

void InvestmentProductionUI::Populate(std::shared_ptr<const InvestmentConfig> config, Action onClick, bool flip) {
    investmentConfig = std::move(config);
    m_onClick = std::move(onClick);
    if (!investmentConfig)
        return Log::Warning("Cannot set radialProgressBar; config is not set");
    if (radialProgressBar)
        SetUpRing();
    RefreshAnimationState();
    if (flip) {
        // Mirroring the container mirrors its text too, so the text is flipped once more to stay
        // readable.
        TransformUtil::FlipTransformHorizontal(capacityMultiplierContainer, true);
        if (capacityMultiplerText)
            TransformUtil::FlipTransformHorizontal(&capacityMultiplerText->node());
    }
    Refresh();
}

void InvestmentProductionUI::SetUpRing() {
    RadialProgressBarBehaviour& ring = *radialProgressBar;
    ring.SetIconSprite(SpriteManager::instance().LoadPrefixedSprite("InvestmentIcon_", investmentConfig->name));
    ring.fillingBarColor = fillColor;
    ring.filledBarColor = filledColor;
    ring.SetMinValue(0);
    ring.SetMaxValue(1);
    ring.SetCurrentValue(-1);
    // The smoothing time depends on the kind of investment; a type not named here keeps the ring's
    // own value.
    if (investmentConfig->type == InvestmentType::Generator)
        ring.smoothTime = generatorFillSmoothTime;
    else if (investmentConfig->type == InvestmentType::Collector)
        ring.smoothTime = collectorFillSmoothTime;
    else if (investmentConfig->type == InvestmentType::Seller)
        ring.smoothTime = sellerFillSmoothTime;
}

bool InvestmentProductionUI::Shows(const std::string& investmentName) const {
    return investmentConfig && investmentConfig->name == investmentName;
}

void InvestmentProductionUI::OnClick() {
    if (m_onClick)
        m_onClick();
}

void InvestmentProductionUI::Refresh() {
    if (!investmentConfig)
        return;
    // Without a ring, visibility and text are left alone, but a pending animation state is still
    // applied below.
    if (radialProgressBar) {
        const bool shown = Helper::CanDisplayRadialProgress(*investmentConfig);
        SetActive(shown);
        if (shown) {
            RefreshInfoText();
            RefreshRing();
        } else {
            // Empties the hidden ring, so that it does not come back with an old fill.
            radialProgressBar->SetCurrentValue(radialProgressBar->minValue());
        }
    }
    // Reads and clears the mark in one step, so each mark leads to one update.
    if (std::exchange(m_updateAnimationStateOnRefresh, false))
        RefreshAnimationState();
}

void InvestmentProductionUI::RefreshInfoText() {
    const ProductionInfo info = Helper::GetInfo(*investmentConfig);
    // Stores the new info in any case, but builds and sets the text only when it differs from the
    // last one.
    if (std::exchange(m_info, info) != info)
        SetText(progressInfoText, Helper::GetInfoText(*investmentConfig, info), true);
    SetActive(readyToCollectPfx, info.key == Helper::READY_KEY, true);
}

void InvestmentProductionUI::RefreshRing() {
    RadialProgressBarBehaviour& ring = *radialProgressBar;
    // The helper supplies range, value and direction together. Direction and maximum are applied
    // before the value, which is measured against them.
    const auto [maximum, value, clockwise] = Helper::ReadRing(*investmentConfig, ring.minValue());
    ring.ChangeFillDirection(clockwise);
    if (ring.maxValue() != maximum)
        ring.SetMaxValue(maximum);
    // Glides only between the ends: with a maximum of 1, a value of 0.4 is tweened, while 0 and 1
    // are set directly, so a finished cycle does not run backwards to empty. Accelerated
    // production also skips the tween once. The flag is tested first and is thus cleared even when
    // the value lies at an end.
    if (!std::exchange(m_overflow, false) && value > 0 && value < maximum)
        ring.SetTweenValue(value);
    else
        ring.SetCurrentValue(value);
}

void InvestmentProductionUI::RefreshAnimationState() {
    SetAnimationState(Helper::GetAnimationStateForRadialProgress(*investmentConfig));
}

void InvestmentProductionUI::SetAnimationState(ProductionAnimationState state) {
    // The animator receives the enum's number, so the order of ProductionAnimationState has to
    // match the states set up there.
    if (productionFillerStateAnimator)
        productionFillerStateAnimator->SetInteger("State", static_cast<int>(state));
}

void InvestmentProductionUI::ShowMultiplierInfo(double multiplier) {
    if (!capacityMultiplerAnimator)
        return;
    if (!capacityMultiplerText || !investmentConfig) {
        SetActive(capacityMultiplierContainer, false, true);
    } else if (multiplier > 1) {
        capacityMultiplerText->SetText(LocalizationManager::instance().GetText(
            "InvestmentMultiplierAmount", {{"amount", StringUtil::Abbreviate(multiplier)}}));
        SetActive(capacityMultiplerText, true);
        // The padding counts on both sides. A text 60 wide with padding 10 needs 80; one 40 wide
        // needs 60 and gets the minimum if that is 70.
        const float width = capacityMultiplerText->Measure(0).preferred + 2 * minimumMultiplierTextPadding;
        if (Node* background = capacityMultiplierBackgroundRect)
            background->SetSize({std::max(minimumMultiplierBackgroundWidth, width), background->size().y});
    }
    capacityMultiplerAnimator->SetTrigger("Reveal");
}

Routine InvestmentProductionUI::ShowWorkerUpgradeInfo(std::shared_ptr<const WorkerConfig> workerConfig) {
    if (!workerConfig)
        co_return;
    const WorkerManager& workers = WorkerManager::instance();
    // A worker without a level is presented with the multiplier of level 1.
    const int level = std::max(workers.GetWorkerLevel(workerConfig->name), 1);
    // Puts the production animation into its normal state for the presentation; the refresh after
    // the wait brings back the state that the investment has by then.
    SetAnimationState(ProductionAnimationState::Normal);
    ShowMultiplierInfo(workers.GetInvestmentProductionMultiplier(workerConfig->rarity, level));
    if (workerUpgradeInfoAnimator)
        workerUpgradeInfoAnimator->SetTrigger("Show");
    co_await Seconds(WORKER_UPGRADE_INFO_TIME);
    RefreshAnimationState();
}

void InvestmentProductionFillerContainer::Populate(std::shared_ptr<const InvestmentConfig> config, Action onClick,
                                                   bool flip) {
    // Clears the container first, so populating it again replaces the earlier UI instead of adding
    // a second one.
    GameObjectUtil::DestroyChildren(&node());
    if (config && productionUIPrefab)
        productionUIInstance = productionUIPrefab.Instantiate<InvestmentProductionUI>(&node());
    if (productionUIInstance)
        productionUIInstance->Populate(std::move(config), std::move(onClick), flip);
}

void InvestmentProductionFillerContainer::Refresh() {
    if (productionUIInstance)
        productionUIInstance->Refresh();
}
