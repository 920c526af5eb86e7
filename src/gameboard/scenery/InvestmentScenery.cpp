/*
 * Keeps the view of one plot in step with the investment manager: building or empty plot, stock
 * counter, production ring, automation button and effects. OnCreate finds the parts by name and
 * joins the events; Populate ties the view to a locator, and AssetPoolRelease unties it for reuse.
 * The subscriptions are not tied to Populate, so the handlers drop events while no locator is set.
 * An event mostly just prompts a fresh read of the amounts and states, which are kept elsewhere.
 */
#include "gameboard/scenery/InvestmentScenery.h"

#include "content/assets/SpriteManager.h"
#include "content/audio/AudioManager.h"
#include "engine/motion/Animator.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SpriteEffects.h"
#include "gameboard/automation/InvestmentAutomationButtonContainer.h"
#include "gameboard/displays/InvestmentProductionUI.h"
#include "gameboard/locators/BaseInvestmentLocator.h"
#include "gameboard/scenery/AmountVisualizationBehaviour.h"
#include "gameboard/scenery/Terrain.h"
#include "gameboard/workers/WorkerLocator.h"
#include "production/investments/InvestmentManager.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/RewardHelper.h"
#include "ui/core/ViewManager.h"
#include "ui/doobers/DooberConfig.h"
#include "ui/progress/RadialProgressBarBehaviour.h"
#include "ui/widgets/IconAndAmountBehaviour.h"

DESCRIBE(InvestmentScenery, BaseViewBehaviour, newInvestmentPFX, amountVisualizer, productionFillerContainer,
         automationFeatureButtonContainer, terrainDressings, emptyPlot, emptyPlotIconContainer, seasonalEmptyPlots,
         seasonalEmptyPlotsFlipped, workerLocatorMax, improvedBuilding, decorativeObjects);

namespace {

constexpr int DRONE_LOCATOR_MAX = 2;
constexpr float EFFECT_FADE_TIME = 0.2f;
constexpr const char* ICON_PREFIX = "InvestmentIcon_";

} // namespace

void InvestmentScenery::OnCreate() {
    FindParts();
    if (buildingImage) {
        // The picture gets a button if it has none yet, and no transition, so that a press does
        // not change its look.
        Button& button = buildingImage->node().GetOrAddComponent<Button>();
        button.transition = Transition::None;
        Listen(button.onClick, &InvestmentScenery::OnSceneryClick);
        m_shine = buildingImage->node().GetComponent<ShineEffect>();
    }
    JoinEvents();
}

void InvestmentScenery::FindParts() {
    using GameObjectUtil::FindChildComponent;
    buildingImage = FindChildComponent<Image>(&node(), "BuildingImage", true);
    Node* characters = node().FindChild("CharacterLocators");
    // Without a CharacterLocators child, the places are sought right under the scenery's own node.
    // The drone points are sought beneath whichever node was chosen.
    workerLocatorContainer = characters ? characters : &node();
    workerLocators =
        LocatorUtil::FindLocators<WorkerLocator>(workerLocatorContainer, "WorkerLocator", workerLocatorMax);
    droneLocatorContainer = workerLocatorContainer->FindChild("DroneLocators");
    droneLocators = LocatorUtil::FindLocators<DroneLocator>(droneLocatorContainer, "DroneLocator", DRONE_LOCATOR_MAX);
    storageContainer = node().FindChild("StorageContainer");
    storageIconAndAmount =
        FindChildComponent<IconAndAmountBehaviour>(storageContainer, "StorageResourceIconAndAmount", true);
}

// These events are shared by all investments, so the handlers compare the name with the one shown
// here. The building-improved event brings no name, and its handler checks the automation instead.
void InvestmentScenery::JoinEvents() {
    Listen(InvestmentManager::investmentPurchasedEvent, &InvestmentScenery::OnPurchased);
    Listen(InvestmentManager::investmentAutomationUnlockedEvent, &InvestmentScenery::OnAutomationUnlocked);
    Listen(InvestmentManager::investmentBuildingImprovedEvent, &InvestmentScenery::OnBuildingImproved);
    Listen(WorkerManager::workerLevelUpEvent, [this](const std::string& name, int) { OnWorkerLevelUp(name); });
    Listen(InvestmentManager::investmentStorageModifiedEvent, [this](const std::string& name, double) {
        if (Shows(name))
            RefreshStorage();
    });
    Listen(InvestmentManager::investmentStateModifiedEvent, [this](const std::string& name) {
        if (Shows(name))
            RefreshShine();
    });
    Listen(InvestmentManager::investmentSwitchToGolemEvent, [this](const std::string& name) {
        if (Shows(name))
            investmentLocator->SetOnGolem(name);
    });
}

void InvestmentScenery::Populate(BaseInvestmentLocator& locator, bool flipScenery) {
    investmentLocator = &locator;
    investmentConfig = locator.investmentConfig;
    // A pooled scenery keeps the side it was last turned to. It is turned again only when the
    // wished side differs, since a second mirroring would undo the first. This must precede
    // PlaceReadouts, which reads `m_flipped`.
    if (std::exchange(m_flipped, flipScenery) != flipScenery)
        FlipHorizontal();
    PlaceReadouts(locator);

    const auto seller = InvestmentManager::instance().GetActiveSellerConfig();
    // A collector's stock is measured against the active seller's capacity, not its own: 30 in
    // stock and a seller's capacity of 120 fill a quarter. Without an active seller, it falls back
    // to its own.
    m_fillTarget =
        seller && investmentConfig->type == InvestmentType::Collector ? seller->name : investmentConfig->name;
    if (productionFillerContainer)
        productionFillerContainer->Populate(investmentConfig, Guard(&InvestmentScenery::SendDrones), flipScenery);
    if (automationFeatureButtonContainer)
        automationFeatureButtonContainer->Populate(investmentConfig);
    if (storageIconAndAmount) {
        SpriteManager& sprites = SpriteManager::instance();
        m_storageFullSprite = sprites.LoadPrefixedSprite(ICON_PREFIX, investmentConfig->name + "_Storage_Full");
        m_storageEmptySprite = sprites.LoadPrefixedSprite(ICON_PREFIX, investmentConfig->name + "_Storage_Empty");
    }
    // The elements must be collected before the counter is refreshed, or the fraction would find
    // none to show.
    if (amountVisualizer)
        amountVisualizer->Populate();
    // Comes before RefreshAll, so that the counter jumps to this investment's stock instead of
    // running there from what a pooled view showed last.
    ResetStorageCounter();
    RefreshAll();
    OnPopulate();
}

void InvestmentScenery::AssetPoolRelease() {
    // An effect that is cut short must not leave its parts hidden for the next board.
    StopAllRoutines();
    RestoreDisplays();
    SetActive(newInvestmentPFX, false, true);
    SetActive(automationFeatureButtonContainer, true, true);
    // From here on Shows is false, and events that still arrive change nothing.
    investmentLocator = nullptr;
    investmentConfig = nullptr;
}

// Mirroring the whole node would leave text and icons reversed, so the readable parts are mirrored
// a second time and read the right way round.
void InvestmentScenery::FlipHorizontal() {
    TransformUtil::FlipTransformHorizontal(&node());
    TransformUtil::FlipTransformHorizontal(emptyPlotIconContainer, true);
    const std::initializer_list<Component*> readables = {productionFillerContainer, storageIconAndAmount,
                                                         automationFeatureButtonContainer};
    for (const Component* readable : readables)
        if (readable)
            TransformUtil::FlipTransformHorizontal(&readable->node());
}

// The offsets are the board's, and so turn with a plot that the board mirrors.
void InvestmentScenery::PlaceReadouts(const BaseInvestmentLocator& locator) {
    const auto place = [this](const Component* readout, std::optional<Vec2>& home, Vec2 offset) {
        if (!readout)
            return;
        Node& node = readout->node();
        // The home position is taken once, at the first placing, and later offsets start from it;
        // otherwise they would add up each time the view is reused. With home x 10 and offset x 4,
        // the readout stands at 14, or at 6 on a flipped plot.
        if (!home)
            home = node.position();
        node.SetPosition(*home + Vec2{m_flipped ? -offset.x : offset.x, offset.y});
    };
    place(storageIconAndAmount, m_stockPlace, locator.stockOffset);
    place(productionFillerContainer, m_ringPlace, locator.ringOffset);
    place(automationFeatureButtonContainer, m_automationPlace, locator.automationOffset);
}

DroneLocator* InvestmentScenery::GetDroneLocator(int slotIndex) const {
    return LocatorUtil::At(droneLocators, slotIndex);
}

WorkerLocator* InvestmentScenery::GetWorkerLocator(int slotIndex) const {
    return LocatorUtil::At(workerLocators, slotIndex);
}

// Null without a ring container, and also while the container holds no display, so callers must
// check.
InvestmentProductionUI* InvestmentScenery::productionUI() const {
    return productionFillerContainer ? productionFillerContainer->productionUIInstance.get() : nullptr;
}

bool InvestmentScenery::Shows(const std::string& investmentName) const {
    // Locator and config are set and cleared together, so the check of the locator also covers the
    // config read after it.
    return investmentLocator && investmentConfig->name == investmentName;
}

// Reads the config unchecked, and so may be called only while the scenery is populated.
bool InvestmentScenery::IsBuilt() const {
    return InvestmentManager::instance().IsInvestmentActive(investmentConfig->name);
}

void InvestmentScenery::SendDrones() {
    if (investmentLocator)
        investmentLocator->TryTriggerDrones();
    // The delegates are called whether or not any drones could leave.
    SceneryClickedDelegates();
}

void InvestmentScenery::RefreshAll() {
    RefreshInfo();
    RefreshStorage();
    ShowTerrainDressing(terrainDressings, IsBuilt());
    RefreshPlotDisplay();
    RefreshShine();
}

void InvestmentScenery::RefreshInfo() {
    if (productionFillerContainer)
        productionFillerContainer->Refresh();
}

void InvestmentScenery::RefreshStorage() {
    SetActive(storageContainer, IsBuilt(), true);
    if (IsBuilt())
        RefreshStorageCounter();
}

void InvestmentScenery::RefreshStorageCounter() {
    if (!storageIconAndAmount)
        return;
    const double amount = investmentLocator->GetStorage();
    storageIconAndAmount->RefreshAmount(amount);
    storageIconAndAmount->SetIconSprite(amount > 0 ? m_storageFullSprite : m_storageEmptySprite);
    const double capacity = InvestmentManager::instance().GetInvestmentCurrentCapacity(m_fillTarget);
    // A capacity of 0 would divide by zero, so the pictures then stay as they are. Stock above
    // capacity counts as full: 150 of 100 gives 1, not 1.5.
    if (amountVisualizer && capacity != 0)
        amountVisualizer->RefreshPercentage(static_cast<float>(std::min(amount / capacity, 1.0)));
}

// Turns the running of the number off for one refresh, then on again, so that later changes of the
// stock are animated.
void InvestmentScenery::ResetStorageCounter() {
    if (!storageIconAndAmount)
        return;
    storageIconAndAmount->tweenAmount = false;
    RefreshStorageCounter();
    storageIconAndAmount->tweenAmount = true;
}

void InvestmentScenery::RefreshPlotDisplay() {
    const bool built = IsBuilt();
    if (emptyPlot) {
        SetActive(buildingImage, built, true);
        SetActive(decorativeObjects, built, true);
        emptyPlot->SetActive(!built);
        // The dressing for the other side is hidden in any case, since the scenery may have been
        // turned since the last refresh. The one for this side shows while the plot is empty.
        ShowTerrainDressing(m_flipped ? seasonalEmptyPlots : seasonalEmptyPlotsFlipped, false);
        ShowTerrainDressing(m_flipped ? seasonalEmptyPlotsFlipped : seasonalEmptyPlots, !built);
    }
    if (!emptyPlotIconContainer)
        return;
    emptyPlotIconContainer->SetActive(!built);
    if (!built)
        SetSprite(GameObjectUtil::FindChildComponent<Image>(emptyPlotIconContainer, EMPTY_PLOT_INVESTMENT_ICON),
                  SpriteManager::instance().LoadPrefixedSprite(ICON_PREFIX, investmentConfig->name));
}

void InvestmentScenery::RefreshImprovedBuilding() {
    if (!improvedBuilding || investmentConfig->type == InvestmentType::Decorative)
        return;
    const bool improved = InvestmentManager::instance().IsAutomationUnlocked(investmentConfig->name);
    improvedBuilding->SetActive(improved);
    // Disables the picture alone, whereas RefreshPlotDisplay switches the whole building node, so
    // the node and its children stay active under an improved building.
    SetEnabled(buildingImage, !improved, true);
}

void InvestmentScenery::RefreshShine() {
    // Takes the state from the helper for the ring's animation, so that the building shines when
    // that state is waiting for the player.
    if (m_shine)
        m_shine->SetEnabled(IsBuilt() && InvestmentProductionUIHelper::GetAnimationStateForRadialProgress(
                                             *investmentConfig) == ProductionAnimationState::WaitsForPlayer);
}

void InvestmentScenery::OnPurchased(const std::string& investmentName, const Rewards& rewards, bool, bool unlocked) {
    if (!Shows(investmentName))
        return;
    if (unlocked)
        ResetStorageCounter();
    // The effect needs its particles and an active node to run on. Without them, or when nothing
    // was unlocked, the new state is shown at once.
    if (unlocked && newInvestmentPFX && node().activeInHierarchy())
        StartRoutine(PlayUnlock(rewards));
    else
        ShowPurchase(rewards);
}

void InvestmentScenery::ShowPurchase(const Rewards& rewards) {
    RefreshAll();
    const InvestmentProductionUI* display = productionUI();
    // The reward doobers are given the ring's node to start from, so without a ring both they and
    // the sound are left out. The refresh above has been done either way.
    if (rewards.empty() || !display || !display->radialProgressBar)
        return;
    ViewManager::instance().AddDoobers(RewardHelper::GetDooberConfigs(rewards, &display->radialProgressBar->node()));
    AudioManager::instance().PlayEffect("BuildingUnlock");
}

// Takes the rewards by value, because the routine goes on after the event that passed them by
// reference has returned. The plot itself is refreshed only after the delay, in ShowPurchase, so
// the building appears while the effect is playing.
Routine InvestmentScenery::PlayUnlock(Rewards rewards) {
    SetActive(emptyPlotIconContainer, false, true);
    SetActive(productionFillerContainer, false, true);
    HideAutomationButton();
    SetActive(newInvestmentPFX, true);
    newInvestmentPFX->Play("Active");
    AudioManager::instance().PlayEffect("BuildingBuild");
    co_await Seconds(UNLOCK_ANIMATION_DELAY_TIME);

    // The ring must be active again before ShowPurchase, which sends the rewards from it.
    RestoreDisplays();
    ShowPurchase(rewards);
    co_await Seconds(EFFECT_FADE_TIME);

    newInvestmentPFX->Play("Idle");
    SetActive(newInvestmentPFX, false);
}

// Hides the automation button for the length of the effect. It does not swap the building's
// picture; OnBuildingImproved does that without waiting.
Routine InvestmentScenery::PlayImprovement() {
    HideAutomationButton();
    co_await Seconds(UNLOCK_ANIMATION_DELAY_TIME);
    RestoreDisplays();
}

void InvestmentScenery::SetAutomationButtonActive(bool active) {
    // An explicit choice cancels the pending restore; otherwise the end of a running effect could
    // show a button that the caller has just switched off.
    m_automationButtonHidden = false;
    SetActive(automationFeatureButtonContainer, active, true);
}

void InvestmentScenery::HideAutomationButton() {
    // A button that is already off is not marked as hidden, so RestoreDisplays will not switch on
    // one that was off for another reason.
    if (!automationFeatureButtonContainer || !automationFeatureButtonContainer->node().activeSelf())
        return;
    SetActive(automationFeatureButtonContainer, false);
    m_automationButtonHidden = true;
}

void InvestmentScenery::RestoreDisplays() {
    SetActive(productionFillerContainer, true, true);
    // The mark is cleared as it is read, so a second call, as when the view is released after the
    // effect has ended, leaves the button alone.
    if (std::exchange(m_automationButtonHidden, false))
        SetActive(automationFeatureButtonContainer, true);
}

void InvestmentScenery::OnAutomationUnlocked(const std::string& investmentName) {
    if (!Shows(investmentName))
        return;
    // Automation is what lets an investment's own workers stand on it, so they are added as soon
    // as it is unlocked.
    investmentLocator->TryAddWorkers();
    OnBuildingImproved();
    RefreshShine();
}

void InvestmentScenery::OnWorkerLevelUp(const std::string& workerName) {
    // Refreshes just the ring's info; placing a worker who has reached a first level is the
    // locator's task.
    if (investmentLocator && Contains(investmentConfig->workers, workerName))
        RefreshInfo();
}

void InvestmentScenery::OnBuildingImproved() {
    const InvestmentManager& investments = InvestmentManager::instance();
    // Also called straight from OnAutomationUnlocked. As there is no name to compare, each
    // populated scenery gets here on the event, and those without unlocked automation stop.
    if (!investmentLocator || !investments.IsAutomationUnlocked(investmentConfig->name))
        return;
    if (investments.buildingIsImproved() && newInvestmentPFX)
        StartRoutine(PlayImprovement());
    RefreshImprovedBuilding();
    AudioManager::instance().PlayEffect("BuildingUpgrade");
}
