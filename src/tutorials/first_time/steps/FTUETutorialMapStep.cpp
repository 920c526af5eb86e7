#include "tutorials/first_time/steps/FTUETutorialMapStep.h"

#include "engine/scene/ViewBinding.h"
#include "gameboard/hud/GameboardBottomPanel.h"
#include "tutorials/first_time/steps/FTUEBottomBar.h"
#include "ui/core/BaseScreen.h"
#include "ui/core/ViewManager.h"

DESCRIBE(FTUETutorialMapStepConfig, FTUETutorialStepConfig, preMapNarratorSteps, postAnimationNarratorSteps);
DESCRIBE(FTUETutorialMapStep, FTUETutorialStep);

namespace {

constexpr const char* MAP_BUTTON = "MapNavigationButton";

} // namespace

void FTUETutorialMapStep::OnCreate() {
    Listen(ViewManager::screenLoadedEvent, &FTUETutorialMapStep::OnScreenLoaded);
    Listen(ViewManager::activeScreenUnloadedEvent, [] {});
}

Routine FTUETutorialMapStep::Initialize() {
    mapStepConfig = m_config ? m_config->As<FTUETutorialMapStepConfig>() : nullptr;
    co_await FTUETutorialStep::Initialize();
}

bool FTUETutorialMapStep::CanShowNarratorStep(int step) const {
    if (!mapStepConfig || step <= mapStepConfig->preMapNarratorSteps)
        return true;
    if (step < m_config->narratorSteps)
        return m_viewingMap;
    return m_hasFinishedAnimation;
}

void FTUETutorialMapStep::OnScreenLoaded(BaseScreen& screen) {
    if (!mapStepConfig || !views || !views->IsMapScreen(screen))
        return;
    m_mapScreen = &screen;
    views->JoinAnimationComplete(screen, *this);
    // A map with nothing to walk has no end of a walk to wait for: its last message is due at once. Asked before the
    // refresh moves the map's record of the level on.
    if (!views->WillWalkMarker(screen))
        m_hasFinishedAnimation = true;
    SetMapCellsClaimable(m_hasFinishedAnimation);
    m_viewingMap = true;
    DisplayNarratorDialog();
}

void FTUETutorialMapStep::OnMapScreenAnimationComplete(BaseScreen& /*screen*/) {
    const bool first = !std::exchange(m_hasFinishedAnimation, true);
    SetMapCellsClaimable(true);
    // While the narrator speaks, the last message follows the others when they are dismissed.
    if (first && !IsSpeaking())
        DisplayNarratorDialog();
}

void FTUETutorialMapStep::OnNarratorDialogClose() {
    if (m_hasFinishedAnimation)
        DisplayNarratorDialog();
}

void FTUETutorialMapStep::SetMapCellsClaimable(bool claimable) {
    if (m_mapScreen && views)
        views->SetCellsClaimable(*m_mapScreen, claimable);
}

void FTUETutorialMapStep::CompleteCurrentStep() {
    FTUETutorialStep::CompleteCurrentStep();
    if (mapStepConfig && m_narratorStepsCompleted >= m_config->narratorSteps)
        OnFinished(true);
}

GameboardBottomPanel* FTUETutorialMapStep::GetNavigationBar() const {
    if (!m_bottomPanel)
        m_bottomPanel = FTUEBottomBar::Find();
    return m_bottomPanel;
}

Node* FTUETutorialMapStep::GetNavPointerTarget() const {
    // Only the display made as the map loads queues the messages of the map.
    m_viewingMap = false;
    return FTUEBottomBar::GetBoardTarget(GetNavigationBar(), MAP_BUTTON);
}

std::string FTUETutorialMapStep::GetCanvasSortingString() const {
    return ViewManager::GAMEBOARD_CANVAS_SORTING;
}

void FTUETutorialMapStep::OnDestroy() {
    FTUETutorialStep::OnDestroy();
}
