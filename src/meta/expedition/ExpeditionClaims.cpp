/*
 * Pays out the expedition's rewards: those of a day, of a missed day that is bought back, and of a
 * course's milestone. Each payout is a Transaction that checks the model, grants, records the
 * claim and then reports what was applied. Day claims and buy-backs share ClaimOfDay, and a
 * buy-back adds a price and the shop item's own rewards. Changing the course ends by offering the
 * new course's day. The callbacks in `display` may be left unset; each is tested before it is
 * called.
 */
#include "meta/expedition/ExpeditionClaims.h"

#include "framework/time/TimeManager.h"
#include "framework/time/TimeUtil.h"
#include "meta/expedition/ExpeditionManager.h"
#include "rewards/RewardHelper.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shop/ShopManager.h"
#include "shop/smart/SmartShopSystemHelper.h"
#include "shop/views/PurchaseStartConfirmDialog.h"
#include "ui/dialogs/DialogHelper.h"

namespace {

/// The rewards of a shop item that are set.
Rewards RewardsOf(const std::shared_ptr<IShopItemConfig>& item) {
    // A null item gives an empty list, so callers can pass an unset reward without checking it
    // first.
    Rewards rewards;
    if (item)
        for (const auto& reward : item->GetRewards())
            if (reward)
                rewards.push_back(reward);
    return rewards;
}

/// The premium reward of a day is paid while the boost lasts, once a boost.
bool PremiumDue(const DayModel& model) {
    return ExpeditionManager::instance().IsPremium() && !model.claimedPremiumReward;
}

bool HoldsRewards(const Day& day, const DayModel& model) {
    // A day that has only a premium reward counts as holding something while the boost lasts and
    // has not paid it; without the boost the same day holds nothing.
    return !RewardsOf(day.reward).empty() || (PremiumDue(model) && !RewardsOf(day.premiumReward).empty());
}

/// The claim of a day in `due` state, in the main game's save, built as it is made: its reward and, while the boost
/// lasts and has not paid it, its premium reward. `action` is the course action reported; `record` what else the
/// claim changes.
Transaction ClaimOfDay(std::string name, const std::shared_ptr<Day>& day, const std::shared_ptr<DayModel>& dayModel,
                       DayState due, std::string action, const ExpeditionClaims::Display& display,
                       ExpeditionClaims::Continuation continuation, Action record = {}) {
    // Read once while the claim is built, so the premium grant and the flag given to ClaimReward
    // agree even if the boost ends in between.
    const bool premium = ExpeditionManager::instance().IsPremium();
    const bool premiumDue = premium && dayModel && !dayModel->claimedPremiumReward;
    Transaction claim(std::move(name), GameMode::Default);
    claim
        .Require([day, dayModel, due]() -> std::optional<Refusal> {
            // The state is read when the check runs, not when the claim is built. Of two claims
            // built for the same day, the second is refused once the first has moved the day out
            // of `due`.
            if (!day || !dayModel || dayModel->state != due)
                return Refusal{"ExpeditionClaimed"};
            if (!HoldsRewards(*day, *dayModel))
                return Refusal{"ExpeditionNothingToClaim"};
            return std::nullopt;
        })
        .Grant(day ? RewardsOf(day->reward) : Rewards{})
        .Grant(day && premiumDue ? RewardsOf(day->premiumReward) : Rewards{})
        .Record([dayModel, premium, record = std::move(record)](const TransactionOutcome& outcome) {
            // Rewards that all refuse give nothing: the day stays as it was.
            if (outcome.GetAppliedRewards().empty())
                return;
            dayModel->ClaimReward(premium);
            // Comes before UpdateModel, so the update already sees the extra change, such as the
            // save that a buy-back uses up.
            if (record)
                record();
            ExpeditionManager::instance().UpdateModel();
        })
        .Report([action = std::move(action), show = display.rewards,
                 continuation = std::move(continuation)](const TransactionOutcome& outcome) {
            const Rewards granted = outcome.GetAppliedRewards();
            if (granted.empty())
                return;
            if (show)
                show(granted);
            // DayClaim passes an empty action, so its claims are not tracked as a course action
            // here.
            if (!action.empty())
                ExpeditionManager::instance().TrackCourseAction(action, granted);
            if (continuation)
                continuation(granted);
        })
        .Save(SavePolicy::Queued);
    return claim;
}

} // namespace

bool ExpeditionClaims::IsForSale(const std::shared_ptr<Day>& day, const std::shared_ptr<DayModel>& dayModel) {
    // Needs a shop item to buy the day with, the missed state, and at least one reward to grant,
    // so the player is not offered a purchase that would be refused as empty.
    return day && dayModel && day->buyShopItem && dayModel->state == DayState::Missed && HoldsRewards(*day, *dayModel);
}

Transaction ExpeditionClaims::DayClaim(const std::shared_ptr<Day>& day, const std::shared_ptr<DayModel>& dayModel,
                                       DayState due, const Continuation& continuation) {
    // Only builds the claim: nothing is granted until the caller executes it.
    return ClaimOfDay("ExpeditionDayClaim", day, dayModel, due, {}, display, continuation);
}

Transaction ExpeditionClaims::BuyBack(const std::shared_ptr<Day>& day, const std::shared_ptr<DayModel>& dayModel) {
    const auto item = day ? day->buyShopItem : nullptr;
    // The save is taken in the extra record step, which runs only after some reward was applied,
    // so a refused purchase leaves the number of saves alone.
    Transaction buy =
        ClaimOfDay("ExpeditionBuyBack", day, dayModel, DayState::Missed, "MissedDayClaimed", display, {}, [] {
            if (const auto course = ExpeditionManager::instance().GetCurrentCourse())
                --course->saves;
        });
    // These steps are added to those of ClaimOfDay, so the outcome lists the day's rewards first
    // and the item's own after them. The chain is built even when there is no item, which is why
    // the price and the rewards accept null; this check then refuses the purchase.
    buy.Require([item]() -> std::optional<Refusal> {
           if (!item)
               return Refusal{"ExpeditionNothingToClaim"};
           return std::nullopt;
       })
        .Pay(item ? item->GetCost() : nullptr)
        .Grant(RewardsOf(item))
        .Record([item] { SmartShopSystemHelper::RecordSuccessPurchaseStats(item.get()); })
        .Report([item](const TransactionOutcome&) {
            if (const auto economyEvent = ShopManager::instance().GetShopItemPurchaseEconomyEvent(item))
                Vazorodo::AnalyticsHelper::TrackEvent(*economyEvent);
        })
        // Paid for: saved at once.
        .Save(SavePolicy::Immediate);
    return buy;
}

void ExpeditionClaims::ClaimTodaysRewards() {
    ExpeditionManager& manager = ExpeditionManager::instance();
    const int index = manager.GetCurrentCourseIndex();
    const auto config = manager.GetConfig();
    const auto courseModel = manager.GetCurrentCourse();
    const auto course = config ? config->GetCourse(index) : nullptr;
    if (!course || !courseModel)
        return;
    // A negative index means that the course has no current day, and then there is nothing to
    // offer.
    const int dayIndex = manager.GetCurrentDayIndex(*courseModel);
    if (dayIndex < 0)
        return;
    const auto day = course->GetDay(dayIndex);
    const auto dayModel = courseModel->GetDay(dayIndex);
    if (!day || !dayModel || dayModel->state != DayState::Claimable)
        return;
    // The claim is built when the player accepts, not when the dialog opens, so it uses the boost
    // and the day's state of that moment.
    auto accept = Guard([this, day, dayModel] {
        ClaimOfDay("ExpeditionDayClaim", day, dayModel, DayState::Claimable, "CurrentDayClaimed", display, {})
            .Execute();
    });
    // Without a claim dialog nothing is claimed, because the claim is made only through `accept`.
    if (display.claimDialog)
        display.claimDialog(day, std::move(accept));
}

bool ExpeditionClaims::ClaimDayReward(const std::shared_ptr<Day>& day, const std::shared_ptr<DayModel>& dayModel,
                                      const Continuation& continuation) {
    const TransactionOutcome outcome = DayClaim(day, dayModel, DayState::Claimable, continuation).Execute();
    // Execution alone is not success: if every reward refused, the day keeps its state and this
    // returns false. The order matters as well, since a null model is refused above and must not
    // be read here.
    return outcome.executed() && dayModel->state == DayState::Claimed;
}

void ExpeditionClaims::OnDayBought(const std::shared_ptr<Day>& day, const std::shared_ptr<DayModel>& dayModel) {
    // Only a missed day with something to grant is for sale; once bought it is claimed, and no longer missed.
    if (!IsForSale(day, dayModel))
        return;
    const auto item = day->buyShopItem;
    // The purchase is built inside the callback, so each confirmation checks the day afresh.
    DialogHelper::DisplayPurchaseStartedConfirmDialog(
        item, {}, Guard([this, day, dayModel, item] {
            const TransactionOutcome outcome = BuyBack(day, dayModel).Execute();
            if (!outcome.refusal)
                return;
            // Bought back meanwhile, from a second confirmation: it pays nothing, and the player is told.
            if (outcome.refusal->key == "NotEnoughResource")
                ShopManager::instance().DisplayNotEnoughResources(item, {});
            else
                outcome.refusal->Tell();
        }),
        false, true);
}

void ExpeditionClaims::OnMilestoneRewardClaimed(const std::shared_ptr<Course>& course,
                                                const std::shared_ptr<CourseModel>& courseModel) {
    if (!course || !courseModel)
        return;
    // Read once, so the premium grant below and the flag recorded in the model cannot differ.
    const bool premium = ExpeditionManager::instance().IsPremium();
    // The analytics name the milestone's own rewards, the first grants, without the premium part.
    const Rewards milestone = RewardsOf(course->milestoneReward);
    Transaction("ExpeditionMilestone", GameMode::Default)
        .Require([courseModel]() -> std::optional<Refusal> {
            // The flag is read from the shared model when the check runs, so a repeated tap after
            // a paid claim is refused.
            if (courseModel->claimedMilestoneReward)
                return Refusal{"ExpeditionClaimed"};
            return std::nullopt;
        })
        .Grant(milestone)
        .Grant(premium ? RewardsOf(course->premiumMilestoneReward) : Rewards{})
        .Record([courseModel, premium](const TransactionOutcome& outcome) {
            // When no reward could be applied the milestone stays unclaimed and can be tried
            // again.
            if (outcome.GetAppliedRewards().empty())
                return;
            courseModel->ClaimMilestoneReward(premium);
            ExpeditionManager::instance().UpdateModel();
        })
        .Report([count = milestone.size(), show = display.rewards](const TransactionOutcome& outcome) {
            const Rewards granted = outcome.GetAppliedRewards();
            if (granted.empty())
                return;
            if (show)
                show(granted);
            // Grants keep the order in which they were added. With 2 milestone rewards and 1
            // premium reward the outcome holds 3 grants, and the first 2 are reported. The minimum
            // keeps the range inside the list if the outcome holds fewer grants than that.
            const RewardGrants own(outcome.grants.begin(),
                                   outcome.grants.begin() + std::ptrdiff_t(std::min(count, outcome.grants.size())));
            ExpeditionManager::instance().TrackCourseAction("MilestoneRewardClaimed", {},
                                                            RewardHelper::GetAppliedRewards(own));
        })
        .Save(SavePolicy::Queued)
        .Execute();
}

namespace {

/// Moves the expedition to another course, shows it and offers its day.
template <typename Change>
void ChangeCourse(const ExpeditionClaims::Display& display, Change change, ExpeditionClaims& claims) {
    ExpeditionManager& manager = ExpeditionManager::instance();
    const auto model = manager.GetExpeditionModel();
    const auto rules = manager.Rules();
    if (!model || !rules)
        return;
    // The order matters: the model is changed, then brought up to date, then shown.
    // ClaimTodaysRewards comes last because it asks the manager for the current course and day,
    // which must already be the new ones.
    change(*rules, *model);
    manager.UpdateModel();
    if (display.currentCourse)
        display.currentCourse(model->currentCourse);
    claims.ClaimTodaysRewards();
}

} // namespace

void ExpeditionClaims::OnNextCourse() {
    ChangeCourse(
        display, [](const ExpeditionRules& rules, ExpeditionModel& model) { rules.StartNextCourse(model); }, *this);
}

void ExpeditionClaims::OnCourseRestart() {
    ChangeCourse(
        display, [](const ExpeditionRules& rules, ExpeditionModel& model) { rules.RestartCurrentCourse(model); },
        *this);
}

void ExpeditionClaims::OnPremiumButtonClicked() {
    DialogHelper::DisplayShopScreenWithDialogProxy(ExpeditionManager::SHOP_CATEGORY);
}

void ExpeditionClaims::ActivatePremium() {
    ExpeditionManager::instance().ActivatePremium(ExpeditionManager::DEVELOPER_BOOST_DURATION);
}

void ExpeditionClaims::AdvanceOneDay() {
    TimeManager& time = TimeManager::instance();
    // Adds to the time travel already set, so two calls move the clock on by two days. The model
    // is updated after each step.
    time.SetTimeTravelDuration(time.GetTimeTravelDuration() + TimeUtil::SECONDS_PER_DAY);
    ExpeditionManager::instance().UpdateModel();
}

void ExpeditionClaims::CompleteCurrentCourse() {
    ExpeditionManager& manager = ExpeditionManager::instance();
    const auto course = manager.GetCurrentCourse();
    if (!course)
        return;
    // Advances to the last day and not past it. With 7 days and current index 2, `last` is 6 and
    // the loop runs for 2 to 5, four days. Without a current day it counts from 0, and a course
    // without days gives -1 and no step.
    const int last = int(course->days.size()) - 1;
    for (int day = std::max(manager.GetCurrentDayIndex(*course), 0); day < last; ++day)
        AdvanceOneDay();
    if (display.completeDayCells)
        display.completeDayCells();
}
