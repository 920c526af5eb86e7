/*
 * Guides the player through buying one named building and then working it until its stock passes a
 * set amount. Events from InvestmentManager drive the step: a purchase releases the later
 * messages, a state change decides whether the hand may point at the building, and a stock change
 * can end the step. The hand's target is worked out from the flags those handlers leave behind.
 * The seller variant keeps all of this and adds a second ending, reported by the drones
 * themselves.
 */
#include "tutorials/first_time/steps/FTUETutorialInvestmentStep.h"

#include "engine/scene/ViewBinding.h"
#include "framework/util/EnumUtil.h"
#include "gameboard/Gameboard.h"
#include "gameboard/displays/InvestmentProductionUI.h"
#include "gameboard/drones/SellerDrone.h"
#include "gameboard/scenery/InvestmentScenery.h"
#include "production/investments/InvestmentManager.h"
#include "tutorials/BoardViews.h"

DESCRIBE(FTUETutorialInvestmentStepConfig, FTUETutorialStepConfig, investmentType, investmentName,
         productionRequirement, narratorStepsPrePurchase, narratorPrePurchaseTrackingStep, onPurchaseTrackingStep);
// The steps after it are counted on from it.
DESCRIBE_RANGE(FTUETutorialInvestmentStepConfig, narratorStepsPrePurchase, -MAX_NARRATOR_STEPS, MAX_NARRATOR_STEPS);
DESCRIBE(FTUETutorialInvestmentStep, FTUETutorialStep);
DESCRIBE(FTUETutorialSellerStep, FTUETutorialInvestmentStep);

namespace {

// Which state counts as rest depends on the type: Ready for a generator, Idle for a collector or a
// seller. Any other type, None included, is never at rest.
bool IsAtRest(const std::string& name, InvestmentType type) {
    const InvestmentManager& investments = InvestmentManager::instance();
    switch (type) {
    case InvestmentType::Generator:
        return investments.GetInvestmentGeneratorState(name) == InvestmentGeneratorState::Ready;
    case InvestmentType::Collector:
        return investments.GetInvestmentCollectorState(name) == InvestmentCollectorState::Idle;
    case InvestmentType::Seller:
        return investments.GetInvestmentSellerState(name) == InvestmentSellerState::Idle;
    default:
        return false;
    }
}

} // namespace

void FTUETutorialInvestmentStep::OnCreate() {
    Listen(InvestmentManager::investmentPurchasedEvent,
           [this](const std::string& name, const Rewards&, bool, bool) { OnInvestmentPurchased(name); });
    Listen(InvestmentManager::investmentStorageModifiedEvent, &FTUETutorialInvestmentStep::OnInvestmentStorageModified);
    Listen(InvestmentManager::investmentStateModifiedEvent, &FTUETutorialInvestmentStep::OnInvestmentStateModified);
}

Routine FTUETutorialInvestmentStep::Initialize() {
    // Parsed first, because OnInvestmentStateModified picks the state to compare by this type.
    m_investmentType = EnumUtil::Parse<InvestmentType>(investmentConfig().investmentType);
    if (InvestmentManager::instance().IsInvestmentActive(investmentName())) {
        // A building that is already active counts as bought and at rest. With
        // narratorStepsPrePurchase at 2 the count starts at 2, which makes message 3 the next one.
        // This precedes the base call so that the base starts from the moved count.
        m_hasPurchasedInvestment = m_isDroneIdle = true;
        m_narratorStepsCompleted = investmentConfig().narratorStepsPrePurchase;
    }
    co_await FTUETutorialStep::Initialize();
}

// With narratorStepsPrePurchase at 2, messages 1 and 2 may show at once, while message 3 is held
// until the purchase flag is set.
bool FTUETutorialInvestmentStep::CanShowNarratorStep(int step) const {
    return step <= investmentConfig().narratorStepsPrePurchase || m_hasPurchasedInvestment;
}

const std::string* FTUETutorialInvestmentStep::GetPhaseTrackingStep(int narratorStep) const {
    const FTUETutorialInvestmentStepConfig& config = investmentConfig();
    return narratorStep == config.narratorStepsPrePurchase ? &config.narratorPrePurchaseTrackingStep : nullptr;
}

void FTUETutorialInvestmentStep::OnInvestmentPurchased(const std::string& purchasedName) {
    if (purchasedName != investmentName())
        return;
    // Both flags are set before the dialog is requested, since CanShowNarratorStep refuses the
    // later messages without the first. The second lets the hand point at the new building before
    // any state event has come.
    m_hasPurchasedInvestment = m_isDroneIdle = true;
    DisplayNarratorDialog();
    Track(investmentConfig().onPurchaseTrackingStep);
}

void FTUETutorialInvestmentStep::OnInvestmentStorageModified(const std::string& changedName, double) {
    // The stock is read from the manager rather than summed from the event's delta. The comparison
    // is strict: with a requirement of 10, a stock of 10 goes on and 11 ends the step.
    if (m_initialized && changedName == investmentName() &&
        InvestmentManager::instance().GetInvestmentStorage(changedName) > investmentConfig().productionRequirement)
        OnFinished(true);
}

void FTUETutorialInvestmentStep::OnInvestmentStateModified(const std::string& changedName) {
    if (changedName == investmentName())
        m_isDroneIdle = IsAtRest(changedName, m_investmentType);
}

Node* FTUETutorialInvestmentStep::GetNavPointerTarget() const {
    if (!m_hasPurchasedInvestment)
        return BoardViews::GetPurchaseTarget(investmentName());
    // From here on the building is owned. While its drone is busy there is nothing to tap, so no
    // target is given.
    const BaseInvestmentLocator* locator = BoardViews::GetLocator(investmentName());
    if (!locator || !m_isDroneIdle)
        return nullptr;
    // A drone that waits out of sight, as a generator's does inside its building, has a hand that nobody sees.
    if (const BaseInvestmentDrone* drone = locator->GetDrone(0);
        drone && drone->tutorialPointerTarget && drone->tutorialPointerTarget->activeInHierarchy())
        return drone->tutorialPointerTarget;
    const InvestmentProductionUI* ring =
        locator->investmentScenery ? locator->investmentScenery->productionUI() : nullptr;
    return ring ? ring->tutorialPointerTarget.get() : nullptr;
}

Routine FTUETutorialSellerStep::Initialize() {
    // Called here and again on a purchase, because a call made while the board or its seller
    // locator is absent attaches nothing.
    WatchDrones();
    co_await FTUETutorialInvestmentStep::Initialize();
}

void FTUETutorialSellerStep::OnInvestmentPurchased(const std::string& purchasedName) {
    FTUETutorialInvestmentStep::OnInvestmentPurchased(purchasedName);
    WatchDrones();
}

void FTUETutorialSellerStep::WatchDrones() {
    const Gameboard* board = BoardViews::GetBoard();
    if (!board || !board->sellerLocator)
        return;
    // Drones that are not a SellerDrone are passed over.
    for (BaseInvestmentDrone* drone : board->sellerLocator->drones)
        if (auto* porter = dynamic_cast<SellerDrone*>(drone))
            porter->SetOnSellerStateChanged(*this, [this](const SellerDrone& changed) {
                if (changed.state == InvestmentSellerState::Entering)
                    OnFinished(true);
            });
}
