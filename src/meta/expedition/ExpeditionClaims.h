#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "meta/expedition/ExpeditionConfig.h"
#include "rewards/IReward.h"
#include "rewards/transactions/Transaction.h"
#include "state/models/ExpeditionModel.h"

/// What the player does in the expedition dialog: claim today, buy back a missed day, claim a milestone, go on to the
/// next course, restart one, go to the boost offer, and the developer controls. The dialog owns one and tells it, in
/// `Display`, how to show what it needs; without a window a test sets the same callbacks.
///
/// Every claim and buy-back is a transaction in the main game's save, from whichever board the dialog was opened.
class ExpeditionClaims : public Tracked {
public:
    using Continuation = std::function<void(const Rewards& granted)>;

    /// How the dialog shows what the claims need. An unset callback shows nothing.
    struct Display {
        /// The claim dialog of today's reward; `accept` claims it.
        std::function<void(const std::shared_ptr<Day>& day, std::function<void()> accept)> claimDialog;
        /// The reward confirmation of what a claim granted.
        std::function<void(const Rewards& granted)> rewards;
        /// The current course changed (next course, restart): mark its cell current and page to it.
        std::function<void(int courseIndex)> currentCourse;
        /// The developer's course completion: trigger the reward buttons of the current course's day cells.
        std::function<void()> completeDayCells;
    };

    Display display;

    /// Opens the claim dialog when today's day of the current course is claimable.
    void ClaimTodaysRewards();
    /// Grants the day's rewards (and its premium reward while the boost lasts, once a boost), shows them and marks
    /// the day claimed, then calls `continuation`. A day that is not claimable, or whose rewards grant nothing, stays
    /// as it is. Whether it was claimed.
    bool ClaimDayReward(const std::shared_ptr<Day>& day, const std::shared_ptr<DayModel>& dayModel,
                        const Continuation& continuation = {});
    /// Asks before buying back a missed day, then buys it and claims it at once. A day that is not missed, or that
    /// holds nothing to grant, is not for sale: no confirmation opens. A purchase refused at the confirmation is told
    /// and pays nothing.
    void OnDayBought(const std::shared_ptr<Day>& day, const std::shared_ptr<DayModel>& dayModel);

    /// The claim of a day in `due` state: what `ClaimDayReward` grants and records, in the main game's save.
    Transaction DayClaim(const std::shared_ptr<Day>& day, const std::shared_ptr<DayModel>& dayModel,
                         DayState due = DayState::Claimable, const Continuation& continuation = {});
    /// The buy-back of a missed day: its price, then the day's claim and one save of the course spent. Refused before
    /// anything is paid when the day is no longer missed or holds nothing to grant.
    Transaction BuyBack(const std::shared_ptr<Day>& day, const std::shared_ptr<DayModel>& dayModel);
    /// The day is missed and holds something to grant: its buy-back may be offered.
    static bool IsForSale(const std::shared_ptr<Day>& day, const std::shared_ptr<DayModel>& dayModel);
    /// The milestone of a perfect course, and its premium milestone while the boost lasts.
    void OnMilestoneRewardClaimed(const std::shared_ptr<Course>& course,
                                  const std::shared_ptr<CourseModel>& courseModel);
    void OnNextCourse();
    void OnCourseRestart();
    /// Closes every dialog and opens the shop at the boost.
    void OnPremiumButtonClicked();

    // Developer controls.
    void ActivatePremium();
    /// Moves the clock a day ahead.
    void AdvanceOneDay();
    /// Moves the clock to the last day of the current course, then claims its days through the cells.
    void CompleteCurrentCourse();
};
