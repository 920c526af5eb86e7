/*
 * Leads the player from the board's bottom bar into the homebase, to a slot, through the widget
 * that opens there and on to the share button. Events of the screen, the widget and the button set
 * the viewing flags, and these flags decide which messages may show and where the hand points. On
 * the way the step hides buttons and disables slots to keep the player on its path, and gives them
 * back when its last message is done.
 */
#include "tutorials/first_time/steps/FTUETutorialHomebaseStep.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Canvas.h"
#include "gameboard/hud/GameboardBottomPanel.h"
#include "state/resources/ResourceManager.h"
#include "tutorials/first_time/steps/FTUEBottomBar.h"
#include "ui/core/BaseScreen.h"
#include "ui/core/ViewManager.h"

DESCRIBE(FTUETutorialHomebaseStepConfig, FTUETutorialStepConfig, preHomebaseNarratorSteps,
         postScreenLoadedNarratorSteps, postWidgetLoadedNarratorSteps, pretShareScreenNarratorSteps, initCityCoinsGrant,
         slotIdToHighligth, itemToSelect);
DESCRIBE(FTUETutorialHomebaseStep, FTUETutorialStep);

namespace {

constexpr const char* HOMEBASE_BUTTON = "HomebaseNavigationButton";

} // namespace

void FTUETutorialHomebaseStep::OnCreate() {
    Listen(ViewManager::screenLoadedEvent, &FTUETutorialHomebaseStep::OnScreenLoaded);
    Listen(ViewManager::activeScreenUnloadedEvent, &FTUETutorialHomebaseStep::OnScreenUnloaded);
    if (homebase)
        homebase->JoinEvents(*this);
}

Routine FTUETutorialHomebaseStep::Initialize() {
    // A config of another type leaves this null, and the event handlers then return without doing
    // anything.
    homebaseStepConfig = m_config ? m_config->As<FTUETutorialHomebaseStepConfig>() : nullptr;
    co_await FTUETutorialStep::Initialize();
}

bool FTUETutorialHomebaseStep::CanShowNarratorStep(int step) const {
    const FTUETutorialHomebaseStepConfig* config = homebaseStepConfig;
    if (!config)
        return false;
    // Each limit is the last message of its phase. With limits 2, 4, 6 and 8, message 3 waits for
    // the homebase, 5 for the widget, 7 for the widget to close, and 9 for a tap on the share
    // button.
    return (step <= config->preHomebaseNarratorSteps && !m_viewingHomebase) ||
           (step <= config->postScreenLoadedNarratorSteps && m_viewingHomebase) ||
           (step <= config->postWidgetLoadedNarratorSteps && m_viewingHomebaseWiget) ||
           (step <= config->pretShareScreenNarratorSteps && m_viewingHomebaseShareScreen) ||
           (step > config->pretShareScreenNarratorSteps && m_shareButtonTapped);
}

void FTUETutorialHomebaseStep::OnScreenLoaded(BaseScreen& screen) {
    if (!homebaseStepConfig || !homebase)
        return;
    // What the player made of the homebase stays; only an untouched one is set back to where it starts.
    if (!homebase->HasProgress())
        homebase->CleanModel();
    ViewingHomebaseEvent(*homebaseStepConfig);
    LetHandSortWithTarget(false);
    if (!homebase->IsHomebaseScreen(screen))
        return;
    // From here on GetNavPointerTarget leaves the bottom bar and asks the homebase for its
    // targets.
    m_homebaseScreen = &screen;
    m_viewingHomebase = true;
    DisplayNarratorDialog();
    // The coins come before SetButtons, because CanPlaceItem, asked there, should already see
    // them.
    GrantCityCoins();
    SetButtons(!homebase->CanPlaceItem(*homebaseStepConfig), false, false);
}

void FTUETutorialHomebaseStep::GrantCityCoins() const {
    // Enough for the item, and never less than the player held.
    ResourceManager& resources = ResourceManager::instance();
    // Fills up to the grant instead of adding it, so that repeated visits do not pile coins up.
    // With a grant of 100, a player who holds 30 gets 70, and one who holds 120 gets nothing.
    const double held = resources.GetResourceAmount(CITY_COIN);
    if (homebaseStepConfig && held < homebaseStepConfig->initCityCoinsGrant)
        resources.ModifyResourceAmount(CITY_COIN, homebaseStepConfig->initCityCoinsGrant - held);
}

// The bar is remembered as hidden only if it was there to hide, and OnDestroy uses that to show it
// again.
void FTUETutorialHomebaseStep::SetButtons(bool value, bool topPanel, bool share) {
    if (GameboardBottomPanel* bar = GetNavigationBar()) {
        bar->SetActive(value);
        bar->CloseIfOpen();
        m_bottomBarHidden = !value;
    }
    if (m_homebaseScreen && homebase)
        homebase->SetButtons(*m_homebaseScreen, value, topPanel, share);
}

void FTUETutorialHomebaseStep::OnWidgetLoaded() {
    if (!homebaseStepConfig)
        return;
    m_viewingHomebaseShareScreen = false;
    m_viewingHomebase = false;
    m_viewingHomebaseWiget = true;
    DisplayNarratorDialog();
    ViewingHomebaseWidgetEvent(*homebaseStepConfig);
    LetHandSortWithTarget(false);
    if (!m_homebaseScreen || !homebase)
        return;
    // The close button stays while the purchase that the player is led to cannot be made, so that they can leave.
    SetButtons(!homebase->CanPlaceItem(*homebaseStepConfig), false, false);
    // The slots stay disabled until CompleteCurrentStep enables them after the last message.
    homebase->DisableAllSlot(*m_homebaseScreen);
}

void FTUETutorialHomebaseStep::OnWidgetUnloaded() {
    if (!homebaseStepConfig)
        return;
    // Two flags go up together: the player is back in the homebase, and the share button is now
    // the thing to tap.
    m_viewingHomebaseShareScreen = true;
    m_viewingHomebase = true;
    m_viewingHomebaseWiget = false;
    DisplayNarratorDialog();
    LetHandSortWithTarget(true);
    if (m_homebaseScreen)
        SetButtons(false, false, true);
}

void FTUETutorialHomebaseStep::OnShareButtonTouch() {
    if (!homebaseStepConfig)
        return;
    // With all three viewing flags down, only the messages past the share limit may show, and the
    // hand has no target.
    m_viewingHomebase = m_viewingHomebaseWiget = m_viewingHomebaseShareScreen = false;
    m_shareButtonTapped = true;
    DisplayNarratorDialog();
    LetHandSortWithTarget(true);
}

void FTUETutorialHomebaseStep::LetHandSortWithTarget(bool pointUp) const {
    TutorialUIPointer* hand = navPointer();
    if (!hand)
        return;
    if (hand->canvas)
        hand->canvas->overrideSorting = false;
    // The hand may come pointing up from the bar's button: the slot and the widget are pointed at from above.
    hand->SetPointingUp(pointUp);
}

void FTUETutorialHomebaseStep::CompleteCurrentStep() {
    FTUETutorialStep::CompleteCurrentStep();
    // Earlier messages stop here. Only the last one gives back the buttons and slots, and it does
    // so before the step reports itself finished.
    if (!homebaseStepConfig || m_narratorStepsCompleted < m_config->narratorSteps)
        return;
    SetButtons(true, true, true);
    if (m_homebaseScreen && homebase) {
        homebase->EnableAllSlots(*m_homebaseScreen);
        homebase->HideUI(*m_homebaseScreen);
    }
    OnFinished(true);
}

void FTUETutorialHomebaseStep::OnScreenUnloaded() {
    // Leaving a screen counts as dismissing the current message. It ends the step only if that
    // brings the count up to the last one.
    CompleteCurrentStep();
}

GameboardBottomPanel* FTUETutorialHomebaseStep::GetNavigationBar() const {
    // Only a bar that was found is kept. While it is not built yet, each call looks again.
    if (!m_bottomPanel)
        m_bottomPanel = FTUEBottomBar::Find();
    return m_bottomPanel;
}

Node* FTUETutorialHomebaseStep::GetNavPointerTarget() const {
    if (!m_homebaseScreen || !homebase)
        return FTUEBottomBar::GetBoardTarget(GetNavigationBar(), HOMEBASE_BUTTON);
    using enum Homebase::Target;
    // This has to be asked before m_viewingHomebase, which is up as well after the widget closes;
    // otherwise the hand would go back to the slot.
    if (m_viewingHomebaseShareScreen)
        return homebase->GetPointerTarget(*m_homebaseScreen, Share);
    if (m_viewingHomebaseWiget)
        return homebase->GetPointerTarget(*m_homebaseScreen, Widget);
    if (m_viewingHomebase)
        return homebase->GetPointerTarget(*m_homebaseScreen, HighlightedSlot);
    return nullptr;
}

void FTUETutorialHomebaseStep::OnDestroy() {
    // A step that ends early, or is skipped, gives the board its bar back.
    if (m_bottomBarHidden)
        if (GameboardBottomPanel* bar = GetNavigationBar())
            bar->SetActive(true);
    FTUETutorialStep::OnDestroy();
}
