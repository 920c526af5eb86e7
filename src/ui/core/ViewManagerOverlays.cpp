// The ways to the doobers, the toasts and the tooltips.
#include "ui/core/ViewManager.h"
#include "ui/doobers/DooberPanel.h"
#include "ui/notices/ToasterPanel.h"
#include "ui/notices/TooltipPanel.h"

namespace {

// Owns its list, because the routine goes on across frames after the call that started it has
// returned.
Routine AddInTurn(std::vector<DooberConfig> dooberConfigs, float interval) {
    std::vector<RoutineHandle> flights;
    for (const DooberConfig& dooberConfig : dooberConfigs) {
        // With an interval of 0.25, three configs set off at 0.25, 0.5 and 0.75 seconds.
        co_await Seconds(interval);
        flights.push_back(ViewManager::instance().AddDoobers(dooberConfig));
    }
    // Awaited only after every config has been sent, so the flights overlap and the routine ends
    // with the last of them.
    for (RoutineHandle& flight : flights)
        co_await flight;
}

} // namespace

RoutineHandle ViewManager::AddDoobers(const DooberConfig& dooberConfig) {
    if (DooberPanel* panel = Panel(&CanvasPanel::dooberPanel))
        return panel->AddDoobers(dooberConfig.name, dooberConfig.sprite, dooberConfig.amount, dooberConfig.origin);
    return {};
}

// Each call counts, even with an empty list, whose routine ends without waiting. A caller that
// sees the count rise across its own action knows that a list was sent, and can then await the
// handle, which a later list replaces.
void ViewManager::AddDoobers(std::vector<DooberConfig> dooberConfigs, float interval) {
    ++m_dooberListsSent;
    m_lastDooberListFlight = StartRoutine(AddInTurn(std::move(dooberConfigs), interval));
}

void ViewManager::AddFlyoverDoobers(const std::string& dooberName, int amount, std::shared_ptr<Object> offerConfig) {
    if (DooberPanel* panel = Panel(&CanvasPanel::dooberPanel))
        panel->AddFlyoverDoobers(dooberName, amount, std::move(offerConfig));
    // Stops the moves of all interactable doobers, not just the new ones, while a dialog or screen
    // lies over the board. `UnloadScreenRoutine` starts them again when the screen panel no longer
    // shows.
    if (activeDialog() || activeScreen())
        PlayAllInteractableDooberMoveAnimations(false);
}

void ViewManager::PlayAllInteractableDooberMoveAnimations(bool play) {
    if (DooberPanel* panel = Panel(&CanvasPanel::dooberPanel))
        panel->PlayAllInteractableDooberMoveAnimations(play);
}

int ViewManager::GetNumInteractableDoobersOnScreen() const {
    const DooberPanel* panel = Panel(&CanvasPanel::dooberPanel);
    return panel ? panel->GetNumInteractableDoobersOnScreen() : 0;
}

void ViewManager::DismissAllInteractiveDoobers() {
    if (DooberPanel* panel = Panel(&CanvasPanel::dooberPanel))
        panel->DismissAllInteractableDoobers();
}

void ViewManager::EnqueueToaster(const ToasterWindow::Options& options) {
    if (ToasterPanel* panel = Panel(&CanvasPanel::toasterPanel))
        panel->EnqueueToaster(options);
}

void ViewManager::ShowTooltip(Node* target, const std::string& tooltip, TooltipAlignment alignment) {
    if (TooltipPanel* panel = Panel(&CanvasPanel::tooltipPanel))
        panel->ShowTooltip(target, tooltip, alignment);
}

void ViewManager::HideTooltip() {
    if (TooltipPanel* panel = Panel(&CanvasPanel::tooltipPanel))
        panel->HideTooltip();
}
