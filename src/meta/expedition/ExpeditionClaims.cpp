#include "meta/expedition/ExpeditionClaims.h"

#include "framework/time/TimeManager.h"
#include "framework/time/TimeUtil.h"
#include "meta/expedition/ExpeditionManager.h"
#include "rewards/RewardHelper.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shop/ShopManager.h"
#include "shop/smart/SmartShopSystemHelper.h"
#include "shop/views/PurchaseStartConfirmDialog.h"
#include "ui/core/ViewManager.h"
#include "ui/links/DeepLinkHelper.h"

namespace {

/// The rewards of a shop item that are set.
Rewards RewardsOf(const std::shared_ptr<IShopItemConfig>& item) {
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
    return !RewardsOf(day.reward).empty() || (PremiumDue(model) && !RewardsOf(day.premiumReward).empty());
}

/// What a claim gave, filled as it runs and read by its reports.
struct Claimed {
    bool premium = false;
    Rewards granted;
};

/// Grants a reward and, while the boost lasts and `premiumDue` says so, its premium reward; what they gave goes to
/// `claimed`.
RewardGrants GrantWithPremium(const std::shared_ptr<IShopItemConfig>& reward,
                              const std::shared_ptr<IShopItemConfig>& premiumReward, bool premiumDue,
                              Claimed& claimed) {
    claimed.premium = ExpeditionManager::instance().IsPremium();
    RewardGrants grants = RewardHelper::ApplyRewards(RewardsOf(reward));
    if (claimed.premium && premiumDue)
        RewardHelper::Append(grants, RewardHelper::ApplyRewards(RewardsOf(premiumReward)));
    claimed.granted = RewardHelper::GetAppliedRewards(grants);
    return grants;
}

/// The claim of a day in `due` state, in the main game's save. `action` is the course action reported; `record`
/// what else the claim changes.
Transaction ClaimOfDay(std::string name, const std::shared_ptr<Day>& day, const std::shared_ptr<DayModel>& dayModel,
                       DayState due, std::string action, const ExpeditionClaims::Display& display,
                       ExpeditionClaims::Continuation continuation, Action record = {}) {
    auto claimed = std::make_shared<Claimed>();
    Transaction claim(std::move(name), GameMode::Default);
    claim
        .Require([day, dayModel, due]() -> std::optional<Refusal> {
            if (!day || !dayModel || dayModel->state != due)
                return Refusal{"ExpeditionClaimed"};
            if (!HoldsRewards(*day, *dayModel))
                return Refusal{"ExpeditionNothingToClaim"};
            return std::nullopt;
        })
        .GrantBy([day, dayModel, claimed] {
            return GrantWithPremium(day->reward, day->premiumReward, !dayModel->claimedPremiumReward, *claimed);
        })
        .Record([dayModel, claimed, record = std::move(record)] {
            // Rewards that all refuse give nothing: the day stays as it was.
            if (claimed->granted.empty())
                return;
            dayModel->ClaimReward(claimed->premium);
            if (record)
                record();
            ExpeditionManager::instance().UpdateModel();
        })
        .Report([claimed, action = std::move(action), show = display.rewards,
                 continuation = std::move(continuation)](const TransactionOutcome&) {
            if (claimed->granted.empty())
                return;
            if (show)
                show(claimed->granted);
            if (!action.empty())
                ExpeditionManager::instance().TrackCourseAction(action, claimed->granted);
            if (continuation)
                continuation(claimed->granted);
        })
        .Save(SavePolicy::Queued);
    return claim;
}

} // namespace

bool ExpeditionClaims::IsForSale(const std::shared_ptr<Day>& day, const std::shared_ptr<DayModel>& dayModel) {
    return day && dayModel && day->buyShopItem && dayModel->state == DayState::Missed && HoldsRewards(*day, *dayModel);
}

Transaction ExpeditionClaims::DayClaim(const std::shared_ptr<Day>& day, const std::shared_ptr<DayModel>& dayModel,
                                       DayState due, const Continuation& continuation) {
    return ClaimOfDay("ExpeditionDayClaim", day, dayModel, due, {}, display, continuation);
}

Transaction ExpeditionClaims::BuyBack(const std::shared_ptr<Day>& day, const std::shared_ptr<DayModel>& dayModel) {
    const auto item = day ? day->buyShopItem : nullptr;
    Transaction buy =
        ClaimOfDay("ExpeditionBuyBack", day, dayModel, DayState::Missed, "MissedDayClaimed", display, {}, [] {
            if (const auto course = ExpeditionManager::instance().GetCurrentCourse())
                --course->saves;
        });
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
    const int dayIndex = manager.GetCurrentDayIndex(*courseModel);
    if (dayIndex < 0)
        return;
    const auto day = course->GetDay(dayIndex);
    const auto dayModel = courseModel->GetDay(dayIndex);
    if (!day || !dayModel || dayModel->state != DayState::Claimable)
        return;
    auto accept = Guard([this, day, dayModel] {
        ClaimOfDay("ExpeditionDayClaim", day, dayModel, DayState::Claimable, "CurrentDayClaimed", display, {})
            .Execute();
    });
    if (display.claimDialog)
        display.claimDialog(day, std::move(accept));
}

bool ExpeditionClaims::ClaimDayReward(const std::shared_ptr<Day>& day, const std::shared_ptr<DayModel>& dayModel,
                                      const Continuation& continuation) {
    const TransactionOutcome outcome = DayClaim(day, dayModel, DayState::Claimable, continuation).Execute();
    return outcome.executed() && dayModel->state == DayState::Claimed;
}

void ExpeditionClaims::OnDayBought(const std::shared_ptr<Day>& day, const std::shared_ptr<DayModel>& dayModel) {
    // Only a missed day with something to grant is for sale; once bought it is claimed, and no longer missed.
    if (!IsForSale(day, dayModel))
        return;
    const auto item = day->buyShopItem;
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
    auto claimed = std::make_shared<Claimed>();
    // The analytics name the milestone's own rewards, without the premium part.
    auto milestone = std::make_shared<Rewards>();
    Transaction("ExpeditionMilestone", GameMode::Default)
        .Require([courseModel]() -> std::optional<Refusal> {
            if (courseModel->claimedMilestoneReward)
                return Refusal{"ExpeditionClaimed"};
            return std::nullopt;
        })
        .GrantBy([course, claimed, milestone] {
            RewardGrants grants = RewardHelper::ApplyRewards(RewardsOf(course->milestoneReward));
            *milestone = RewardHelper::GetAppliedRewards(grants);
            claimed->premium = ExpeditionManager::instance().IsPremium();
            if (claimed->premium)
                RewardHelper::Append(grants, RewardHelper::ApplyRewards(RewardsOf(course->premiumMilestoneReward)));
            claimed->granted = RewardHelper::GetAppliedRewards(grants);
            return grants;
        })
        .Record([courseModel, claimed] {
            if (claimed->granted.empty())
                return;
            courseModel->ClaimMilestoneReward(claimed->premium);
            ExpeditionManager::instance().UpdateModel();
        })
        .Report([claimed, milestone, show = display.rewards](const TransactionOutcome&) {
            if (claimed->granted.empty())
                return;
            if (show)
                show(claimed->granted);
            ExpeditionManager::instance().TrackCourseAction("MilestoneRewardClaimed", {}, *milestone);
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
    ViewManager::instance().CloseAllDialogs();
    DeepLinkHelper::LoadShopScreen(ExpeditionManager::SHOP_CATEGORY);
}

void ExpeditionClaims::ActivatePremium() {
    ExpeditionManager::instance().ActivatePremium(ExpeditionManager::DEVELOPER_BOOST_DURATION);
}

void ExpeditionClaims::AdvanceOneDay() {
    TimeManager& time = TimeManager::instance();
    time.SetTimeTravelDuration(time.GetTimeTravelDuration() + TimeUtil::SECONDS_PER_DAY);
    ExpeditionManager::instance().UpdateModel();
}

void ExpeditionClaims::CompleteCurrentCourse() {
    ExpeditionManager& manager = ExpeditionManager::instance();
    const auto course = manager.GetCurrentCourse();
    if (!course)
        return;
    const int last = int(course->days.size()) - 1;
    for (int day = std::max(manager.GetCurrentDayIndex(*course), 0); day < last; ++day)
        AdvanceOneDay();
    if (display.completeDayCells)
        display.completeDayCells();
}
