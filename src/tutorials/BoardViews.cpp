/*
 * Finds the views of the game board for tutorials, and hides or reveals parts of them. Nearly
 * every lookup starts at GetPanel and walks down through pointers that may be null, so a missing
 * panel, bar or investment gives null, an empty rectangle or no change. GetDialogInFront goes to
 * the view manager directly instead. The rectangles are in world space, with y growing upwards.
 */
#include "tutorials/BoardViews.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "framework/game/GameManager.h"
#include "gameboard/Gameboard.h"
#include "gameboard/GameboardPanel.h"
#include "gameboard/displays/InvestmentUI.h"
#include "gameboard/hud/BottomHUDPanel.h"
#include "gameboard/hud/GameboardBottomPanel.h"
#include "gameboard/hud/GameboardTopPanel.h"
#include "gameboard/hud/TopHUDPanel.h"
#include "gameboard/scenery/InvestmentScenery.h"
#include "ui/core/CanvasPanel.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogPanel.h"
#include "ui/narrator/NarratorDialog.h"
#include "ui/navigation/NavigationBar.h"

namespace {

/// Tutorials also give back what they hid when they are destroyed, which may be with the whole scene.
GameboardPanel* GetPanel() {
    // Both tests come before instance(), so the view manager is not asked for once it is gone or
    // the game is quitting.
    return ViewManager::exists() && !GameManager::quitting() ? ViewManager::instance().GetGameboardPanel() : nullptr;
}

void SetAutomationButtonActive(const BaseInvestmentLocator* locator, bool active) {
    if (locator && locator->investmentScenery)
        locator->investmentScenery->SetAutomationButtonActive(active);
}

// Covers the parts that belong to the top HUD. BottomBar matches no branch and does nothing here,
// as SetShown handles it on the panel.
void SetHidden(TopHUDPanel& hud, BoardViews::Part part, bool hidden) {
    using enum BoardViews::Part;
    if (part == TrackedResource)
        hud.SetTrackedResourceContainerHidden(hidden);
    else if (part == SecondaryResource)
        hud.SetSecondaryResourceContainerHidden(hidden);
    else if (part == PremiumResource)
        hud.SetPremiumResourceContainer(hidden);
    else if (part == PrestigeArea)
        hud.SetPrestigeLevelContainerHidden(hidden);
    else if (part == QuestArea)
        hud.SetQuestHUDHidden(hidden);
}

} // namespace

Gameboard* BoardViews::GetBoard() {
    // GetGameboard is static and needs no panel, so the panel is tested only to answer null while
    // the board's view is gone.
    return GetPanel() ? GameboardPanel::GetGameboard() : nullptr;
}

ScrollView* BoardViews::GetScrollView() {
    const GameboardPanel* panel = GetPanel();
    return panel ? panel->scrollRect.get() : nullptr;
}

TopHUDPanel* BoardViews::GetTopHud() {
    const GameboardPanel* panel = GetPanel();
    return panel ? panel->topHUDPanel.get() : nullptr;
}

GameboardTopPanel* BoardViews::GetTopBar() {
    const TopHUDPanel* hud = GetTopHud();
    return hud ? hud->topPanelInstance.get() : nullptr;
}

NavigationBar* BoardViews::GetNavigationBar() {
    const GameboardPanel* panel = GetPanel();
    // Inactive nodes are searched too, so a navigation bar that is hidden at the moment is still
    // found.
    return panel ? panel->node().GetComponentInChildren<NavigationBar>(Include::Inactive) : nullptr;
}

BaseInvestmentLocator* BoardViews::GetLocator(const std::string& investmentName) {
    const Gameboard* board = GetBoard();
    return board && !investmentName.empty() ? board->GetInvestmentLocatorByName(investmentName) : nullptr;
}

Node* BoardViews::GetPurchaseTarget(const std::string& investmentName) {
    const BaseInvestmentLocator* locator = GetLocator(investmentName);
    return locator && locator->investmentUI ? locator->investmentUI->tutorialPointerTarget.get() : nullptr;
}

Rect BoardViews::GetBuildingOf(const Node& node) {
    // The node is usually somewhere below the locator, such as a button, so the search climbs the
    // parents until it meets one.
    const auto* locator = node.GetComponentInParents<BaseInvestmentLocator>();
    const Node* scenery = locator && locator->investmentScenery ? &locator->investmentScenery->node() : nullptr;
    if (!scenery || !scenery->activeInHierarchy())
        return {};
    // The drawn extent is taken through the scenery's world transform, so the result can be
    // compared with other world bounds.
    return scenery->worldTransform().Bounds(DrawList::Extent(*scenery));
}

void BoardViews::SetShown(std::initializer_list<Part> parts, bool shown) {
    GameboardPanel* panel = GetPanel();
    if (!panel)
        return;
    for (const Part part : parts) {
        // The bottom bar's setter takes shown, while the top HUD's setters take hidden, hence the
        // negation in the other branch. Without a top HUD those parts are skipped, and the bottom
        // bar still changes.
        if (part == Part::BottomBar)
            panel->SetBottomHUDActive(shown);
        else if (panel->topHUDPanel)
            SetHidden(*panel->topHUDPanel, part, !shown);
    }
}

void BoardViews::SetAllAutomationButtonsActive(bool active) {
    const Gameboard* board = GetBoard();
    if (!board)
        return;
    // Plots, seller and collector are separate fields of the board, so each is handled in turn.
    // The helper skips a null locator or one without scenery.
    for (const GeneratorLocator* plot : board->generatorLocators)
        SetAutomationButtonActive(plot, active);
    SetAutomationButtonActive(board->sellerLocator, active);
    SetAutomationButtonActive(board->collectorLocator, active);
}

void BoardViews::ShowAutomationButton(const std::string& investmentName) {
    SetAutomationButtonActive(GetLocator(investmentName), true);
}

BaseDialog* BoardViews::GetDialogInFront() {
    const ViewManager& views = ViewManager::instance();
    BaseDialog* top = views.activeDialog();
    const DialogPanel* panel = views.canvasPanel() ? views.canvasPanel()->dialogPanel.get() : nullptr;
    // Only a narrator on top calls for a look beneath it; another dialog, or none, is the answer
    // as it stands.
    if (!top || !top->Is<NarratorDialog>() || !panel)
        return top;
    BaseDialog* beneath = panel->dialogBeneathActive();
    // A dialog beneath that is not active in the scene cannot be dealt with, so the narrator
    // itself is returned.
    return beneath && beneath->root().activeInHierarchy() ? beneath : top;
}

Rect BoardViews::GetSight(const Node& node) {
    Rect sight = Scene::Current().root().worldBounds();
    const GameboardPanel* panel = GetPanel();
    // A node outside the scrolling content is not covered by the board's bars, so it gets the
    // whole screen.
    if (!panel || !panel->scrollContent || !node.IsWithin(*panel->scrollContent))
        return sight;
    const GameboardTopPanel* top = GetTopBar();
    // The beam's lower edge becomes the top of the sight. With y 0, height 1000 and a beam
    // starting at 900, the height becomes 900. The min keeps a beam beyond the screen's top from
    // enlarging the sight.
    if (const Node* beam = top ? top->beam.get() : nullptr; beam && beam->activeInHierarchy())
        sight.height = std::min(sight.max().y, beam->worldBounds().y) - sight.y;
    const GameboardBottomPanel* bottom =
        panel->bottomHUDPanel ? panel->bottomHUDPanel->bottomPanelInstance.get() : nullptr;
    if (const Node* shelf = bottom ? bottom->shelf.get() : nullptr; shelf && shelf->activeInHierarchy()) {
        // The shelf's upper edge becomes the new bottom. With y 0, height 900 and a shelf reaching
        // up to 120, the height drops to 780 and y rises to 120, so the top stays at 900. The
        // height must change first, because it needs the old y. The max ignores a shelf that lies
        // below the screen.
        const float foot = std::max(sight.y, shelf->worldBounds().max().y);
        sight.height -= foot - sight.y;
        sight.y = foot;
    }
    return sight;
}
