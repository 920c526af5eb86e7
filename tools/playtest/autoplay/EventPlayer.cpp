#include "playtest/autoplay/EventPlayer.h"

#include <optional>

#include "engine/widgets/Button.h"
#include "events/UserEventManager.h"
#include "events/crafting/CraftingManager.h"
#include "events/crafting/views/CraftingDialog.h"
#include "events/crafting/views/CraftingRecipeCell.h"
#include "events/pass/EventPassManager.h"
#include "events/pass/EventPassReward.h"
#include "events/views/UserEventCompleteDialog.h"
#include "events/views/UserEventCompletedTierUpdateDialog.h"
#include "events/views/UserEventInfoDialog.h"
#include "framework/game/GameManager.h"
#include "playtest/autoplay/Autoplayer.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "state/prerequisites/StatePrerequisites.h"
#include "tutorials/BoardViews.h"
#include "tutorials/TutorialManager.h"
#include "ui/core/ViewManager.h"
#include "ui/navigation/BaseNavigationButton.h"
#include "ui/navigation/NavigationBar.h"

namespace {

/// Of the game's clock: a player who has not got there by then never will.
constexpr double LONGEST_WAY_TO_THE_EVENT = 365 * 86400.0;
/// After the event's end, for the way back and the results.
constexpr double LONGEST_WAY_BACK = 3 * 86400.0;
constexpr int MOST_ENTERING_TURNS = 2000;
/// How often, in turns on the bare board, the player looks at the workshop and the perks.
constexpr int TURNS_BETWEEN_ERRANDS = 40;
/// In seconds: how long the player stays away from an event's board where there is nothing to do.
constexpr double LONGEST_STALLED_ABSENCE = 12 * 3600.0;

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

bool CanEnter() {
    if (!Settled() || !TutorialManager::instance().IsFTUEFinished() || !Events().IsUnlocked())
        return false;
    const std::string name = Events().GetEligibleScheduleName();
    return !name.empty() && Events().CanActivateEvent(name);
}

template <class T>
T* ActiveDialog() {
    BaseDialog* dialog = ViewManager::instance().activeDialog();
    return dialog ? dynamic_cast<T*>(dialog) : nullptr;
}

/// The flag that the pass's conditions test: what the pass's reward grants.
std::string PassFlag() {
    if (const auto& config = EventPassManager::instance().config())
        for (const auto& prereq : config->prereqs)
            if (const auto* flag = dynamic_cast<const FlagPrerequisite*>(prereq.get()); flag && flag->value)
                return flag->key;
    return {};
}

int TotalCrafts() {
    const CraftingManager& crafting = CraftingManager::instance();
    int total = 0;
    if (crafting.config())
        for (const auto& recipe : crafting.config()->recipes)
            if (recipe)
                total += crafting.GetCraftingRecipeCounter(recipe->name);
    return total;
}

} // namespace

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
    Listen(InvestmentManager::investmentPurchasedEvent, [this] { ++m_done.buildingsBought; });
    std::optional<Autoplayer> player(std::in_place, m_game);
    Finger finger(m_game);
    EventPassManager& pass = EventPassManager::instance();
    const int craftsBefore = TotalCrafts();
    for (int turns = 0; GameManager::CurrentMode() != GameMode::Default || !Settled(); ++turns) {
        if (schedule->GetTimeLeftToEnd() < -LONGEST_WAY_BACK)
            throw PlaytestError("the event has ended, but the game stays in it");
        const bool inEvent = GameManager::CurrentMode() == GameMode::UserEvent && Settled();
        if (auto* workshop = ActiveDialog<EventCraftingDialog>()) {
            // Whatever can be crafted, one recipe a turn; then the workshop is closed again.
            bool crafted = false;
            for (CraftingRecipeCell* cell : workshop->node().GetComponentsInChildren<CraftingRecipeCell>())
                if (cell->state() == CraftingRecipeCell::CraftingRecipeState::Craftable && cell->craftButton &&
                    cell->craftButton->interactable) {
                    // A cell on a page that is not in front cannot be reached by a finger: its button's own call.
                    if (!finger.Tap(cell->craftButton.get()))
                        cell->OnCraftClick();
                    crafted = true;
                    break;
                }
            if (!crafted)
                workshop->Close();
            m_game.Step(2);
            continue;
        }
        // The menu that was opened for the event's button would hide the board.
        if (NavigationBar* bar = BoardViews::GetNavigationBar(); inEvent && OnTheBareBoard() && bar && bar->IsOpen()) {
            if (!bar->IsAnimating())
                finger.Tap(bar->menuButton());
            m_game.Step(2);
            continue;
        }
        if (inEvent && OnTheBareBoard() && schedule->GetTimeLeftToEnd() > 0 && turns % TURNS_BETWEEN_ERRANDS == 0) {
            if (!m_done.passGranted && !pass.IsEnabled() && !PassFlag().empty()) {
                // The pass as a purchase delivers it: its reward.
                EventPassReward reward;
                reward.name = PassFlag();
                reward.Apply();
                m_done.passGranted = pass.IsEnabled();
            }
            if (pass.config())
                for (const auto& perk : pass.config()->perks)
                    if (perk && perk->perkId != EventPassPerksNames::AUTOMATION_PERK &&
                        !pass.PerkIsActive(perk->perkId) && pass.ActivatePerk(perk->perkId))
                        ++m_done.perksActivated;
            if (m_done.golemsStarted == 0)
                for (const std::string& investment : InvestmentManager::instance().GetActiveInvestmentNames())
                    if (!pass.IsInvestmentAutomatedByPerk(investment) && pass.StartAutomation(investment)) {
                        ++m_done.golemsStarted;
                        break;
                    }
            if (CraftingManager::instance().IsEnabled() && DialogHelper::DisplayEventCraftingDialog("Autoplay")) {
                m_game.Step(10);
                continue;
            }
        }
        try {
            player->TakeTurn();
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
    m_done.crafts = TotalCrafts() - craftsBefore;
    StopListeningToAll();
    m_done.absences += player->TakeTimes().absences;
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
    m_game.out() << fmt::format("played {}: bought {} buildings, crafted {} times, activated {} perks, started {} "
                                "golems, {}, away {} times; results {}",
                                m_done.schedule, m_done.buildingsBought, m_done.crafts, m_done.perksActivated,
                                m_done.golemsStarted, m_done.passGranted ? "with the pass" : "without the pass",
                                m_done.absences, m_done.paid ? "shown" : "not shown")
                 << std::endl;
}
