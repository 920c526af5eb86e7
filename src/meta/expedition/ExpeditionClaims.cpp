#include "meta/expedition/ExpeditionClaims.h"

#include "framework/time/TimeManager.h"
#include "framework/time/TimeUtil.h"
#include "meta/expedition/ExpeditionManager.h"
#include "rewards/RewardHelper.h"
#include "rewards/costs/ResourceCost.h"
#include "services/session/SessionManager.h"
#include "shop/ShopManager.h"
#include "state/resources/ResourceManager.h"
#include "ui/core/ViewManager.h"
#include "ui/links/DeepLinkHelper.h"

namespace {

/// What the rewards of a shop item gave, one application each.
Rewards Grant(const std::shared_ptr<IShopItemConfig>& item) {
    if (!item)
        return {};
    return RewardHelper::GetAppliedRewards(RewardHelper::ApplyRewards(item->GetRewards(), 1, false, nullptr, 0));
}

/// Gives back a price paid in a resource; other prices cannot be returned, and say so.
void Refund(const std::shared_ptr<IShopItemConfig>& item) {
    const auto cost = item ? std::dynamic_pointer_cast<ResourceCost>(item->GetCost()) : nullptr;
    if (!cost) {
        Log::Warning("Cannot return the price of {}", item ? item->GetName() : std::string("a missing item"));
        return;
    }
    ResourceManager::instance().ModifyResourceAmount(cost->resourceName, cost->GetAmount(), false, GameMode::Default);
}

} // namespace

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
        ClaimDayReward(day, dayModel, [](const Rewards& granted) {
            ExpeditionManager& expedition = ExpeditionManager::instance();
            expedition.UpdateModel();
            SessionManager::instance().SaveUser();
            expedition.TrackCourseAction("CurrentDayClaimed", granted);
        });
    });
    if (display.claimDialog)
        display.claimDialog(day, std::move(accept));
}

bool ExpeditionClaims::ClaimDayReward(const std::shared_ptr<Day>& day, const std::shared_ptr<DayModel>& dayModel,
                                      const Continuation& continuation) {
    if (!day || !dayModel || dayModel->state != DayState::Claimable)
        return false;
    const bool premium = ExpeditionManager::instance().IsPremium();
    Rewards granted = Grant(day->reward);
    if (premium && !dayModel->claimedPremiumReward)
        RewardHelper::Append(granted, Grant(day->premiumReward));
    if (granted.empty())
        return false;
    if (display.rewards)
        display.rewards(granted);
    dayModel->ClaimReward(premium);
    if (continuation)
        continuation(granted);
    return true;
}

void ExpeditionClaims::OnDayBought(const std::shared_ptr<Day>& day, const std::shared_ptr<DayModel>& dayModel) {
    // Only a missed day is bought back; once bought it is claimed, and a second purchase would pay it again.
    if (!day || !dayModel || !day->buyShopItem || dayModel->state != DayState::Missed)
        return;
    const auto item = day->buyShopItem;
    ShopManager::instance().PurchaseShopItem(
        item, Guard([this, day, dayModel, item](const std::shared_ptr<IShopItemConfig>&, const Rewards&) {
            const DayState before = dayModel->state;
            // Bought back meanwhile (two confirmations open at once): this price buys nothing.
            if (before != DayState::Missed) {
                Refund(item);
                SessionManager::instance().SaveUser();
                return;
            }
            dayModel->state = DayState::Claimable;
            const bool claimed = ClaimDayReward(day, dayModel, [](const Rewards& granted) {
                ExpeditionManager& expedition = ExpeditionManager::instance();
                if (const auto course = expedition.GetCurrentCourse())
                    --course->saves;
                expedition.UpdateModel();
                SessionManager::instance().SaveUser();
                expedition.TrackCourseAction("MissedDayClaimed", granted);
            });
            if (claimed)
                return;
            // Nothing was granted for the price: the player gets it back and the day stays as it was.
            dayModel->state = before;
            Refund(item);
            SessionManager::instance().SaveUser();
        }),
        {}, true);
}

void ExpeditionClaims::OnMilestoneRewardClaimed(const std::shared_ptr<Course>& course,
                                                const std::shared_ptr<CourseModel>& courseModel) {
    ExpeditionManager& manager = ExpeditionManager::instance();
    if (course && courseModel) {
        const bool premium = manager.IsPremium();
        const Rewards milestone = Grant(course->milestoneReward);
        Rewards shown = milestone;
        if (premium)
            RewardHelper::Append(shown, Grant(course->premiumMilestoneReward));
        if (!shown.empty()) {
            if (display.rewards)
                display.rewards(shown);
            courseModel->ClaimMilestoneReward(premium);
            manager.UpdateModel();
            manager.TrackCourseAction("MilestoneRewardClaimed", {}, milestone);
        }
    }
    SessionManager::instance().SaveUser();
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
