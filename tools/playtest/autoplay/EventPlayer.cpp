#include "playtest/autoplay/EventPlayer.h"

#include <optional>

#include "ads/gacha/GachaBoxManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PageScroller.h"
#include "events/UserEventManager.h"
#include "events/crafting/CraftingManager.h"
#include "events/crafting/views/CraftingDialog.h"
#include "events/crafting/views/CraftingRecipeCell.h"
#include "events/pass/AutomationPerk.h"
#include "events/pass/EventPassManager.h"
#include "events/views/UserEventCompleteDialog.h"
#include "events/views/UserEventCompletedTierUpdateDialog.h"
#include "events/views/UserEventInfoDialog.h"
#include "events/views/UserEventMilestonesDialog.h"
#include "framework/game/GameManager.h"
#include "gameboard/automation/AutomationFeatureButton.h"
#include "gameboard/automation/InvestmentAutomationButtonContainer.h"
#include "gameboard/dialogs/InvestmentInfoDialog.h"
#include "gameboard/hud/GameboardTopPanel.h"
#include "gameboard/locators/BaseInvestmentLocator.h"
#include "gameboard/scenery/InvestmentScenery.h"
#include "platform/ads/LocalAdOverlay.h"
#include "playtest/autoplay/Autoplayer.h"
#include "playtest/autoplay/Shopper.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "shop/ShopManager.h"
#include "tutorials/BoardViews.h"
#include "tutorials/TutorialManager.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/BaseDialogFrame.h"
#include "ui/navigation/BaseNavigationButton.h"
#include "ui/navigation/NavigationBar.h"

namespace {

/// Of the game's clock: a player who has not got there by then never will.
constexpr double LONGEST_WAY_TO_THE_EVENT = 365 * 86400.0;
/// After the event's end, for the way back and the results.
constexpr double LONGEST_WAY_BACK = 3 * 86400.0;
constexpr int MOST_ENTERING_TURNS = 2000;
/// How often, in turns on the bare board, the player runs the errands of the workshop, the pass and a golem.
constexpr int TURNS_BETWEEN_ERRANDS = 40;
/// In seconds: how long the player stays away from an event's board where there is nothing to do.
constexpr double LONGEST_STALLED_ABSENCE = 12 * 3600.0;
/// Turns after which a visit that has not ended is taken to be stuck.
constexpr int MOST_VISIT_TURNS = 20000;
/// Turns spent on the way to the pass without buying it, after which it is left for another day.
constexpr int MOST_SHOPPING_TURNS = 2000;
/// Looks at a building's info before the golem it does not offer is given up.
constexpr int GOLEM_PATIENCE = 12;
/// In the workshop at one time: enough for every craft and pull the purse allows.
constexpr int MOST_WORKSHOP_TURNS = 200;
/// Buildings whose info is opened for a golem, before the player stops asking.
constexpr int MOST_GOLEM_OPENINGS = 3;
/// The event shop's item that is the pass.
constexpr const char* PASS_ITEM = "EventPass";

UserEventManager& Events() {
    return UserEventManager::instance();
}

bool Settled() {
    return GameManager::IsReady() && !PrestigeManager::instance().resetting();
}

bool OnTheBareBoard() {
    const ViewManager& views = ViewManager::instance();
    return Settled() && !views.activeDialog() && !views.activeScreen() && !views.loadingScreen();
}

template <class T>
T* ActiveDialog() {
    BaseDialog* dialog = ViewManager::instance().activeDialog();
    return dialog ? dynamic_cast<T*>(dialog) : nullptr;
}

} // namespace

EventPlayer::EventPlayer(Playtest& game) : m_game(game) {
    const auto inEvent = [] { return GameManager::CurrentMode() == GameMode::UserEvent; };
    Listen(InvestmentManager::investmentPurchasedEvent, [this, inEvent] { m_done.buildingsBought += inEvent(); });
    Listen(CraftingManager::recipeCraftedCallbacks, [this](const std::string&) { ++m_done.crafts; });
    Listen(GachaBoxManager::gachaBoxPulledCallbacks, [this, inEvent] { m_done.pulls += inEvent(); });
}

bool EventPlayer::CanEnter() {
    if (!Settled() || !TutorialManager::instance().IsFTUEFinished() || !Events().IsUnlocked())
        return false;
    const std::string name = Events().GetEligibleScheduleName();
    return !name.empty() && Events().CanActivateEvent(name);
}

void EventPlayer::ReachTheEvent() {
    Autoplayer player(m_game);
    const double start = m_game.clock().UnixTime();
    while (!CanEnter()) {
        if (m_game.clock().UnixTime() - start > LONGEST_WAY_TO_THE_EVENT)
            throw PlaytestError("no event could be entered within a year");
        player.TakeTurn();
    }
    m_done.absences += player.TakeTimes().absences;
}

void EventPlayer::Enter() {
    Autoplayer player(m_game);
    Finger finger(m_game);
    m_done.schedule = Events().GetEligibleScheduleName();
    for (int turns = 0; GameManager::CurrentMode() != GameMode::UserEvent || !GameManager::IsReady(); ++turns) {
        if (turns > MOST_ENTERING_TURNS)
            throw PlaytestError("the event's buttons do not lead into it");
        if (!GameManager::IsReady()) {
            m_game.WaitUntilReady();
            continue;
        }
        if (auto* info = ActiveDialog<UserEventInfoDialog>();
            info && info->goToEventButton && info->goToEventButton->node().activeInHierarchy()) {
            finger.Tap(info->goToEventButton.get());
            m_game.Step(2);
            continue;
        }
        NavigationBar* bar = BoardViews::GetNavigationBar();
        if (OnTheBareBoard() && bar && bar->eventButton() && !bar->IsAnimating()) {
            if (!finger.Tap(bar->eventButton()) && !bar->IsOpen())
                finger.Tap(bar->menuButton());
            m_game.Step(2);
            continue;
        }
        player.TakeTurn();
    }
    m_done.absences += player.TakeTimes().absences;
    m_game.out() << "entered " << m_done.schedule << " by taps" << std::endl;
}

void EventPlayer::PlayToTheEnd() {
    const UserEventManager::Schedule schedule = Events().activatedSchedule();
    if (!schedule)
        throw PlaytestError("not in an event");
    std::optional<Autoplayer> player(std::in_place, m_game);
    Finger finger(m_game);
    while (GameManager::CurrentMode() != GameMode::Default || !Settled()) {
        if (schedule->GetTimeLeftToEnd() < -LONGEST_WAY_BACK)
            throw PlaytestError("the event has ended, but the game stays in it");
        try {
            TakeTurn(*player, finger);
        } catch (const PlaytestError&) {
            // With nothing left to do on the event's board, the player leaves it for a while.
            if (GameManager::CurrentMode() != GameMode::UserEvent)
                throw;
            m_done.absences += player->TakeTimes().absences + 1;
            player.reset();
            m_game.Away(std::clamp<double>(schedule->GetTimeLeftToEnd() + 1, 1, LONGEST_STALLED_ABSENCE));
            player.emplace(m_game);
        }
    }
    m_done.absences += player->TakeTimes().absences;
}

void EventPlayer::Visit() {
    Enter();
    ++m_done.visits;
    Finger finger(m_game);
    {
        Autoplayer player(m_game);
        player.StayForOneVisit();
        try {
            for (int turns = 0; GameManager::CurrentMode() == GameMode::UserEvent && !player.visitOver(); ++turns) {
                if (turns > MOST_VISIT_TURNS)
                    throw PlaytestError("the visit to the event does not end");
                TakeTurn(player, finger);
            }
        } catch (const PlaytestError&) {
            // Nothing left to do on the event's board ends the visit.
            if (GameManager::CurrentMode() != GameMode::UserEvent)
                throw;
        }
        m_done.absences += player.TakeTimes().absences;
    }
    Leave(finger);
}

void EventPlayer::TakeTurn(Autoplayer& player, Finger& finger) {
    const UserEventManager::Schedule schedule = Events().activatedSchedule();
    const bool inEvent = GameManager::CurrentMode() == GameMode::UserEvent && Settled() && schedule;
    if (auto* workshop = ActiveDialog<CraftingDialog>(); workshop && !LocalAdOverlay::IsShown())
        return UseWorkshop(*workshop, finger);
    m_workshopTurns = 0;
    if (auto* info = ActiveDialog<InvestmentInfoDialog>(); info && !m_golemFor.empty()) {
        const std::string name = m_golemFor;
        if (name == info->investmentName() && finger.Tap(info->perkButton.get())) {
            m_golemFor.clear();
            m_game.Step(2);
            m_done.golemsStarted += EventPassManager::instance().IsInvestmentAutomatedByPerk(name);
            return;
        }
        // The dialog slides in first; what it does not offer after that, the player's own turn closes.
        if (name == info->investmentName() && ++m_golemLooks < GOLEM_PATIENCE)
            return m_game.Wait(0.25);
        m_golemFor.clear();
    }
    // The menu that was opened for the event's button would hide the board.
    if (NavigationBar* bar = BoardViews::GetNavigationBar(); inEvent && OnTheBareBoard() && bar && bar->IsOpen()) {
        if (!bar->IsAnimating())
            finger.Tap(bar->menuButton());
        return m_game.Step(2);
    }
    if (inEvent && OnTheBareBoard() && schedule->GetTimeLeftToEnd() > 0 &&
        ++m_turnsSinceErrands > TURNS_BETWEEN_ERRANDS) {
        m_turnsSinceErrands = 0;
        EventPassManager& pass = EventPassManager::instance();
        if (!pass.IsEnabled())
            BuyThePass(player, finger);
        // The views that show a perk set it going; the player's part is to look at them.
        int active = 0;
        if (pass.config())
            for (const auto& perk : pass.config()->perks)
                active += perk && pass.PerkIsActive(perk->perkId);
        m_done.perksActivated = std::max(m_done.perksActivated, active);
        if (m_done.golemsStarted == 0 && m_golemOpenings < MOST_GOLEM_OPENINGS && OpenABuildingForAGolem(finger)) {
            ++m_golemOpenings;
            return m_game.Step(5);
        }
        const GameboardTopPanel* top = BoardViews::GetTopBar();
        if (CraftingManager::instance().IsEnabled() && top && finger.Tap(top->eventCraftingButton.get()))
            return m_game.Step(10);
    }
    player.TakeTurn();
}

namespace {

/// The number of the workshop's page that holds the node; -1 for none, or for a workshop of one page.
int PageOf(const CraftingDialog& workshop, const Node& node) {
    const auto* paged = dynamic_cast<const EventCraftingDialog*>(&workshop);
    if (!paged || !paged->pageScroller || !paged->pageScroller->content)
        return -1;
    int page = 0;
    for (const Node* child : paged->pageScroller->content->children()) {
        if (!child->activeSelf())
            continue;
        if (node.IsWithin(*child))
            return page;
        ++page;
    }
    return -1;
}

bool CanPress(const Button* button) {
    return button && button->node().activeInHierarchy() && button->interactable;
}

/// Turns the page toward the button's, or taps the button on its own page. False when neither could be done.
bool TapOnItsPage(CraftingDialog& workshop, Finger& finger, Playtest& game, const Button* button) {
    if (!CanPress(button))
        return false;
    const int page = PageOf(workshop, button->node());
    const auto* paged = dynamic_cast<const EventCraftingDialog*>(&workshop);
    if (page < 0 || page == paged->pageScroller->currentPage())
        return finger.Tap(button);
    const bool forward = page > paged->pageScroller->currentPage();
    if (!finger.Tap(forward ? paged->nextPageButton.get() : paged->previousPageButton.get()))
        return false;
    // The page slides in before its buttons can be reached.
    game.Wait(1);
    return true;
}

} // namespace

void EventPlayer::UseWorkshop(CraftingDialog& workshop, Finger& finger) {
    // A button that stays out of reach is given up with the workshop.
    const bool tooLong = ++m_workshopTurns > MOST_WORKSHOP_TURNS;
    for (CraftingRecipeCell* cell : workshop.node().GetComponentsInChildren<CraftingRecipeCell>())
        if (!tooLong && cell->state() == CraftingRecipeCell::CraftingRecipeState::Craftable &&
            TapOnItsPage(workshop, finger, m_game, cell->craftButton.get()))
            return m_game.Step(2);
    // The event's own workshop holds its box: the pass's free pull first, then the video's, then one paid for.
    if (auto* paged = dynamic_cast<EventCraftingDialog*>(&workshop); paged && !tooLong)
        for (const Button* pull : {paged->perkButton.get(), paged->adPullButton.get(), paged->pullButton.get()})
            if (TapOnItsPage(workshop, finger, m_game, pull))
                return m_game.Step(2);
    const Button* close = workshop.frame() ? workshop.frame()->closeButton.get() : workshop.closeButton.get();
    if (!finger.Tap(close))
        m_game.PressBack();
    m_game.Step(2);
}

bool EventPlayer::OpenABuildingForAGolem(Finger& finger) {
    EventPassManager& pass = EventPassManager::instance();
    const AutomationPerk* golems = pass.GetAutomationPerk();
    InvestmentManager& investments = InvestmentManager::instance();
    if (!pass.IsEnabled() || !golems)
        return false;
    for (const std::string& name : investments.GetActiveInvestmentNames()) {
        const BaseInvestmentLocator* building = BoardViews::GetLocator(name);
        if (investments.IsAutomationUnlocked(name) || pass.IsInvestmentAutomatedByPerk(name) ||
            !golems->CanStartAutomation(name) || !building || !building->investmentScenery)
            continue;
        if (const auto& slot = building->investmentScenery->automationFeatureButtonContainer;
            slot && finger.Tap(slot->automationButtonInstance)) {
            m_golemFor = name;
            m_golemLooks = 0;
            return true;
        }
    }
    return false;
}

void EventPlayer::BuyThePass(Autoplayer& player, Finger& finger) {
    const std::shared_ptr<IShopItemConfig> item = ShopManager::instance().GetShopItemConfig(PASS_ITEM);
    // Held already, the pass is not for sale; otherwise it is bought once the gems are there.
    if (!item || ShopManager::instance().QueryPurchase(item))
        return;
    Shopper shopper(m_game, {PASS_ITEM});
    for (int turns = 0; turns < MOST_SHOPPING_TURNS; ++turns) {
        if (auto* milestones = ActiveDialog<UserEventMilestonesDialog>()) {
            if (shopper.bought().empty())
                finger.Tap(milestones->root().FindDescendant("EventPass"));
            else
                m_game.PressBack();
            m_game.Step(2);
            continue;
        }
        NavigationBar* bar = BoardViews::GetNavigationBar();
        if (OnTheBareBoard() && bar && bar->eventButton() && !bar->IsAnimating()) {
            if (!finger.Tap(bar->eventButton()) && !bar->IsOpen())
                finger.Tap(bar->menuButton());
            m_game.Step(2);
            continue;
        }
        const Shopper::Turn turn = shopper.TakeTurn();
        if (turn == Shopper::Turn::Done)
            break;
        if (turn == Shopper::Turn::Waiting)
            player.TakeTurn();
        else
            m_game.Step();
    }
    m_done.passBought = m_done.passBought || !shopper.bought().empty();
}

void EventPlayer::Leave(Finger& finger) {
    for (int turns = 0; GameManager::CurrentMode() == GameMode::UserEvent || !Settled(); ++turns) {
        if (turns > MOST_ENTERING_TURNS)
            throw PlaytestError("the event's buttons do not lead back to the main game");
        if (!GameManager::IsReady()) {
            m_game.WaitUntilReady();
            continue;
        }
        const ViewManager& views = ViewManager::instance();
        NavigationBar* bar = BoardViews::GetNavigationBar();
        if (auto* milestones = ActiveDialog<UserEventMilestonesDialog>()) {
            finger.Tap(milestones->root().FindDescendant("MainGame"));
        } else if (LocalAdOverlay::IsShown() || views.loadingScreen() || PrestigeManager::instance().resetting()) {
            // A video plays to its end, and a restart or a screen's load to theirs.
            if (const auto* overlay = m_game.scene().FindComponent<LocalAdOverlay>())
                finger.Tap(overlay->node().FindDescendant("Watch"));
        } else if (views.activeDialog() || views.activeScreen()) {
            // What the visit left open is closed on the way out.
            m_game.PressBack();
        } else if (bar && bar->eventButton() && !bar->IsAnimating()) {
            if (!finger.Tap(bar->eventButton()) && !bar->IsOpen())
                finger.Tap(bar->menuButton());
        }
        m_game.Step(2);
    }
}

void EventPlayer::CollectTheResults() {
    Autoplayer player(m_game);
    const std::string name = m_done.schedule;
    const double start = m_game.clock().UnixTime();
    bool shown = false;
    while (Events().HasNotSeenEndOfEventDialog(name) || ActiveDialog<UserEventCompleteDialog>() ||
           ActiveDialog<UserEventCompletedTierUpdateDialog>() || !Settled()) {
        if (m_game.clock().UnixTime() - start > LONGEST_WAY_BACK)
            throw PlaytestError("the results of " + name + " were not shown");
        shown = shown || ActiveDialog<UserEventCompleteDialog>() || ActiveDialog<UserEventCompletedTierUpdateDialog>();
        player.TakeTurn();
    }
    m_done.paid = shown;
    m_done.absences += player.TakeTimes().absences;
}

void EventPlayer::Play() {
    ReachTheEvent();
    Enter();
    PlayToTheEnd();
    CollectTheResults();
    m_game.out() << fmt::format("played {}: bought {} buildings, crafted {} times, pulled {} times, activated {} "
                                "perks, started {} golems, {}, away {} times; results {}",
                                m_done.schedule, m_done.buildingsBought, m_done.crafts, m_done.pulls,
                                m_done.perksActivated, m_done.golemsStarted,
                                m_done.passBought ? "with the pass bought" : "without the pass", m_done.absences,
                                m_done.paid ? "shown" : "not shown")
                 << std::endl;
}
