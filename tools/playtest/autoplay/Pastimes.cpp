/*
 * Spends turns on the expedition, the world map and the homebase, one small step per call. An
 * outing starts with a tap on a button; once the dialog or screen is open, each further call reads
 * its state afresh and takes the next step, or answers false when it could take none. Purchases
 * are counted on a later call, when the game's state shows that they went through. What has been
 * looked at is remembered per return, per expedition day or per prestige level, so that the player
 * does not open the same place over and over.
 */
#include "playtest/autoplay/Pastimes.h"

#include "engine/motion/Animator.h"
#include "engine/widgets/Button.h"
#include "framework/game/GameManager.h"
#include "meta/expedition/ExpeditionManager.h"
#include "meta/expedition/views/ClaimDailyRewardDialog.h"
#include "meta/expedition/views/CourseCell.h"
#include "meta/expedition/views/DayCell.h"
#include "meta/expedition/views/ExpeditionButton.h"
#include "meta/expedition/views/ExpeditionDialog.h"
#include "meta/homebase/HomebaseConfig.h"
#include "meta/homebase/HomebaseManager.h"
#include "meta/homebase/views/HomebaseCell.h"
#include "meta/homebase/views/HomebaseHorizontalScroll.h"
#include "meta/homebase/views/HomebaseScreen.h"
#include "meta/homebase/views/HomebaseSlot.h"
#include "meta/homebase/views/HomebaseWidget.h"
#include "meta/worldmap/WorldMapCell.h"
#include "meta/worldmap/WorldMapNode.h"
#include "meta/worldmap/WorldMapScreen.h"
#include "progression/prestige/PrestigeManager.h"
#include "shop/config/ShopItemKinds.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/resources/ResourceManager.h"
#include "tutorials/BoardViews.h"
#include "ui/core/ViewManager.h"
#include "ui/navigation/BaseNavigationButton.h"
#include "ui/navigation/NavigationBar.h"

namespace {

HomebaseManager& Homebase() {
    return HomebaseManager::instance();
}

// A missing price or one without a resource counts as not affordable, so an item that has no price
// is never chosen for buying.
bool CanAfford(const RewardShopItemConfig* price) {
    return price && !price->resourceCostName.empty() &&
           ResourceManager::instance().GetResourceAmount(price->resourceCostName) >= price->resourceCostAmount;
}

/// The slot is owned, or will be once the homebase is filled.
bool IsSlotAvailable(const HomebaseSlotConfig& slot) {
    return Homebase().IsSlotOwned(slot.slotId) || PrerequisiteHelper::CheckPrerequisites(slot.prereqs);
}

Node* ButtonIn(const Node* holder) {
    const Button* button = holder ? holder->GetComponentInChildren<Button>() : nullptr;
    return button ? &button->node() : nullptr;
}

Node* ButtonIn(const Component* holder) {
    return holder ? ButtonIn(&holder->node()) : nullptr;
}

} // namespace

Pastimes::Pastimes(Playtest& game, Finger& finger) : m_game(game), m_finger(finger) {
    Listen(HomebaseWidget::widgetLoadedEvent, [this] { m_widgetOpen = true; });
    Listen(HomebaseWidget::widgetUnloadEvent, [this] { m_widgetOpen = false; });
}

// Allows one more look at the homebase. The expedition and the map need no reset here, as their
// marks go stale with the day and the prestige level.
void Pastimes::OnReturn() {
    m_lookedAtHomebase = false;
}

// The order is the priority: the first place whose button could be tapped takes the turn, and the
// others are not tried.
bool Pastimes::GoSomewhere() {
    return OpenExpedition() || OpenMap() || OpenHomebase();
}

bool Pastimes::UseDialog(BaseDialog& dialog) {
    if (auto* expedition = dialog.As<ExpeditionDialog>())
        return UseExpedition(*expedition);
    if (const auto* claim = dialog.As<ClaimDailyRewardDialog>(); claim && !claim->closing()) {
        if (!m_finger.Tap(claim->acceptButton.get()))
            return false;
        // Counts a day once, even if the button is tapped again before the dialog closes: the
        // first tap stores the course's start and day index, and a second finds the same pair.
        if (std::exchange(m_claimedExpedition, ExpeditionDay()) != ExpeditionDay())
            ++m_done.daysClaimed;
        return true;
    }
    return false;
}

bool Pastimes::UseScreen(BaseScreen& screen) {
    if (auto* homebase = screen.As<HomebaseScreen>())
        return UseHomebase(*homebase);
    if (auto* map = screen.As<WorldMapScreen>())
        return UseMap(*map);
    return false;
}

namespace {

/// A missed day of the current course to buy back: the first of the course, while the player can pay.
bool IsBuyBackDue(const DayCellData& day, const CourseModel& course) {
    const auto config = ExpeditionManager::instance().GetConfig();
    if (!config || course.saves != config->saves || !day.canBeBought || !day.day)
        return false;
    const auto* price = dynamic_cast<const PurchasableShopItemConfig*>(day.day->buyShopItem.get());
    // Unlike in CanAfford, a missing price or an unnamed resource does not stand in the way here;
    // only a named cost is checked against the purse.
    return !price || price->resourceCostName.empty() ||
           ResourceManager::instance().GetResourceAmount(price->resourceCostName) >= price->resourceCostAmount;
}

/// Something in the current course that the player would come back for: a day to buy back, the milestone of a
/// perfect course, or the restart of one that failed, on its last day.
bool IsExpeditionWaiting() {
    const ExpeditionManager& expedition = ExpeditionManager::instance();
    const auto config = expedition.GetConfig();
    const auto course = expedition.GetCurrentCourse();
    if (!config || !course || course->days.empty())
        return false;
    const CourseModel::Score score = course->GetScore();
    if (score == CourseModel::Score::Perfect)
        return !course->claimedMilestoneReward;
    // The index counts from zero: in a course of 7 days the last has index 6, and 6 + 1 equals 7.
    // By then any score but a perfect one counts as waiting.
    if (expedition.GetCurrentDayIndex(*course) + 1 == int(course->days.size()))
        return true;
    // The price is not looked at, so the dialog may be opened for a day the player cannot pay for.
    // The daily mark set by UseExpedition keeps that from repeating.
    return course->saves == config->saves &&
           std::ranges::any_of(course->days, [](const auto& day) { return day->state == DayModel::State::Missed; });
}

} // namespace

/// The current course's start and today's index in it.
std::pair<int, int> Pastimes::ExpeditionDay() {
    const ExpeditionManager& expedition = ExpeditionManager::instance();
    const auto course = expedition.GetCurrentCourse();
    return course ? std::pair{course->startDate, expedition.GetCurrentDayIndex(*course)} : std::pair{0, -1};
}

bool Pastimes::LookedAtExpeditionToday() const {
    // Both the course and the day are compared, so a new day or a new course makes this false by
    // itself.
    return m_lookedAtExpedition == ExpeditionDay();
}

/// The welcome back opens it after an absence; the bottom bar's button does when it has not, and once a day when
/// something else waits there.
bool Pastimes::OpenExpedition() {
    const ExpeditionManager& expedition = ExpeditionManager::instance();
    if (!expedition.IsEnabled() ||
        !(expedition.ShouldShowPopup() || (!LookedAtExpeditionToday() && IsExpeditionWaiting())))
        return false;
    // The popup's condition holds even if the dialog was looked at today; only the other reasons
    // are limited to once a day.
    return m_finger.Tap(m_game.scene().FindComponent<ExpeditionButton>());
}

/// Buys back the first missed day of a course, claims a perfect course's milestone and goes on to the next course,
/// or restarts a course that failed. Today's claim comes by itself.
bool Pastimes::UseExpedition(ExpeditionDialog& dialog) {
    // Marked before anything can return early, so that a look that finds nothing to do counts as
    // today's look too.
    m_lookedAtExpedition = ExpeditionDay();
    // The tap only asks for the purchase. The day is counted once its state has turned to Claimed,
    // and the weak pointer simply yields nothing if the model is gone by then.
    if (const auto day = m_buyingBack.lock(); day && day->state == DayModel::State::Claimed) {
        ++m_done.daysBoughtBack;
        m_buyingBack.reset();
    }
    if (dialog.populating() || dialog.closing() || !dialog.cellLayout)
        return false;
    for (CourseCell* cell : dialog.cellLayout->GetCells()) {
        if (!cell->data || !cell->data->isCurrentCourse || !cell->data->courseModel)
            continue;
        const CourseModel& course = *cell->data->courseModel;
        for (DayCell* day : cell->GetDayCells())
            if (day->data && IsBuyBackDue(*day->data, course) &&
                m_finger.Tap(ButtonIn(day->buyWithHardCurrency.get()))) {
                m_buyingBack = day->data->dayModel;
                return true;
            }
        if (course.GetScore() == CourseModel::Score::Perfect && !course.claimedMilestoneReward &&
            m_finger.Tap(cell->milestoneRewardButton.get())) {
            ++m_done.milestonesClaimed;
            return true;
        }
        // Holders that are missing or inactive make the tap fail, so both can be tried in turn
        // without asking which one the course shows.
        if (m_finger.Tap(ButtonIn(cell->nextCourse.get())) || m_finger.Tap(ButtonIn(cell->restartCourse.get())))
            return true;
    }
    return false;
}

/// Opens the menu first, when the button lies in it.
bool Pastimes::TapNavigationButton(const Node* button) {
    NavigationBar* bar = BoardViews::GetNavigationBar();
    if (!bar || !button)
        return false;
    // Nothing is tapped while the bar moves, but the answer is true: the caller is still on its
    // way and should not turn to something else.
    if (bar->IsAnimating())
        return true;
    return m_finger.Tap(button) || (!bar->IsOpen() && m_finger.Tap(bar->menuButton()));
}

bool Pastimes::OpenHomebase() {
    if (m_lookedAtHomebase || !Homebase().IsEnabled())
        return false;
    // Something was bought or placed since the last share. UseHomebase clears the mark with each
    // new decoration, and the share sets it again.
    const bool worthSharing = !m_sharedDecoration && m_done.decorationsBought + m_done.decorationsPlaced > 0;
    const NavigationBar* bar = BoardViews::GetNavigationBar();
    if ((!worthSharing && ChooseSlot().empty()) || !bar || !bar->homebaseButton())
        return false;
    return TapNavigationButton(&bar->homebaseButton()->node());
}

// The first slot in the config's order that has something to place or buy; empty when the homebase
// offers nothing to do.
std::string Pastimes::ChooseSlot() const {
    const auto config = Homebase().GetConfig();
    if (!config)
        return {};
    for (const auto& slot : config->slots)
        if (slot && IsSlotAvailable(*slot) && !ChooseItem(slot->slotId).empty())
            return slot->slotId;
    return {};
}

// Suppose items at 50 and 120 are owned, and others at 80 and 200 can be paid for. The choice is
// 120 until it stands on the slot, then 80. Empty means that the slot has its dearest owned item,
// or none is owned, and nothing can be bought.
std::string Pastimes::ChooseItem(const std::string& slotId) const {
    const auto slot = Homebase().GetSlotConfig(slotId);
    if (!slot)
        return {};
    // The dearest decoration owned is the one to show; else the cheapest that can be bought.
    std::string favourite, cheapest;
    // Starting below zero lets an owned item without a price, whose amount is 0, become the
    // favourite. The start of lowest does not matter, since the first affordable item is taken
    // while cheapest is empty.
    double highest = -1, lowest = 0;
    for (const auto& item : slot->items) {
        if (!item)
            continue;
        const auto price = Homebase().GetItemPrice(item->itemId);
        const double amount = price ? price->resourceCostAmount : 0;
        if (Homebase().IsItemOwned(item->itemId)) {
            if (amount > highest) {
                favourite = item->itemId;
                highest = amount;
            }
        } else if (CanAfford(price.get()) && (cheapest.empty() || amount < lowest)) {
            cheapest = item->itemId;
            lowest = amount;
        }
    }
    if (!favourite.empty() && favourite != Homebase().GetItemPlacedOnSlot(slotId))
        return favourite;
    return cheapest;
}

bool Pastimes::UseHomebase(HomebaseScreen& screen) {
    // Set on arrival, so the homebase is not opened again until OnReturn, whatever gets done in
    // this visit.
    m_lookedAtHomebase = true;
    // The purchase tapped on an earlier call is counted only when the item is owned; until then
    // its name stays in m_buying.
    if (!m_buying.empty() && Homebase().IsItemOwned(m_buying)) {
        ++m_done.decorationsBought;
        m_sharedDecoration = false;
        m_buying.clear();
    }
    HomebaseWidget* widget = screen.homebaseWidget.get();
    if (m_widgetOpen && widget) {
        const std::string item = ChooseItem(widget->currentSlotId);
        if (item.empty())
            return m_finger.Tap(widget->closeButton.get()) || m_finger.Tap(screen.clickBackGround.get());
        // The item has to be the widget's current one before the select or unlock button is used,
        // as those act on the current item. This call only picks the cell; the button follows on a
        // later one.
        if (widget->currentItemId != item) {
            HomebaseCell* cell =
                widget->homebaseWidgetLayout ? widget->homebaseWidgetLayout->GetHomebaseCell(item) : nullptr;
            if (m_finger.Tap(cell))
                return true;
            // Out of reach in the row: the row is dragged toward it.
            if (!cell || !widget->homebaseHorizontalScroll)
                return false;
            const Node& row = widget->homebaseHorizontalScroll->node();
            const float toward = cell->node().worldBounds().center().x - row.worldBounds().center().x;
            // A cell to the right of the row's middle needs the content moved left, hence -300.
            // One drag may not be enough; the next call tries the cell again and drags once more.
            m_game.DragFrom(row.worldBounds().center(), {toward > 0 ? -300.f : 300.f, 0});
            return true;
        }
        if (Homebase().IsItemOwned(item)) {
            if (!m_finger.Tap(widget->selectButton.get()))
                return false;
            ++m_done.decorationsPlaced;
            m_sharedDecoration = false;
            return true;
        }
        // The shop asks first; the bought item is placed at once.
        if (!m_finger.Tap(widget->unlockButton.get()))
            return false;
        m_buying = item;
        return true;
    }
    // A slot that cannot be tapped does not end the turn: the share button is tried after it.
    if (const std::string slotId = ChooseSlot(); !slotId.empty())
        for (const HomebaseSlot* slot : screen.slotsContainer->GetComponentsInChildren<HomebaseSlot>())
            if (slot->slotId == slotId && m_finger.Tap(slot->touchArea.get()))
                return true;
    const bool worthSharing = !m_sharedDecoration && m_done.decorationsBought + m_done.decorationsPlaced > 0;
    if (worthSharing && m_finger.Tap(ButtonIn(screen.share.get()))) {
        ++m_done.shares;
        m_sharedDecoration = true;
        return true;
    }
    return false;
}

bool Pastimes::OpenMap() {
    const int level = PrestigeManager::instance().GetTotalPrestigeLevel();
    const NavigationBar* bar = BoardViews::GetNavigationBar();
    const BaseNavigationButton* button = bar ? bar->mapButton() : nullptr;
    // The map is worth a visit only once the prestige level has risen above the one at the last
    // look. UseMap stores that level.
    if (level <= m_mapSeenAtLevel || !button || !button->CanSelect())
        return false;
    return TapNavigationButton(&button->node());
}

bool Pastimes::UseMap(WorldMapScreen& screen) {
    const int level = PrestigeManager::instance().GetTotalPrestigeLevel();
    // The screen is used over several calls, but the exchange finds a different level only on the
    // first, so a visit is counted once per level.
    if (std::exchange(m_mapSeenAtLevel, level) != level)
        ++m_done.mapVisits;
    // The marker walks first.
    if (screen.IsRefreshing()) {
        // Waiting counts as a step, so the caller does not take the map for finished before its
        // rewards can be claimed.
        m_game.Wait(0.5);
        return true;
    }
    // One reward per call, by whichever of the two buttons can be reached; the next call looks
    // through the cells again, and false means none was left to tap.
    if (screen.cellLayout)
        for (WorldMapCell* cell : screen.cellLayout->GetCells())
            if (cell->CanClaimReward() && cell->mapNode &&
                (m_finger.Tap(cell->mapNode->progressBarButton.get()) ||
                 m_finger.Tap(cell->mapNode->rewardsButton.get()))) {
                ++m_done.districtsClaimed;
                return true;
            }
    return false;
}
