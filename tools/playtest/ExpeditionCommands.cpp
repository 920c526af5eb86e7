// The commands that play the daily expedition as its dialog would, and print its state.
#include <ostream>

#include "meta/expedition/ExpeditionClaims.h"
#include "meta/expedition/ExpeditionManager.h"
#include "meta/expedition/views/ExpeditionDialog.h"
#include "playtest/Command.h"
#include "rewards/RewardHelper.h"
#include "services/session/SessionManager.h"

namespace {

// Gate for the expedition commands: it throws while the feature is off, and runs UpdateModel()
// before handing out the manager, so that the course, day index and popup state read afterwards
// are those of the updated model. Some callers drop the result and call it for these two effects
// alone.
ExpeditionManager& Expedition() {
    ExpeditionManager& expedition = ExpeditionManager::instance();
    if (!expedition.IsEnabled())
        throw PlaytestError("the expedition is off");
    expedition.UpdateModel();
    return expedition;
}

// The separator goes in only when the text already holds something, so two rewards summarized as A
// and B give "A, B" with no comma at either end. An empty list gives "nothing", which keeps the
// printed line readable. Entries are dereferenced without a check, so the list must hold no null.
std::string Describe(const Rewards& rewards) {
    std::string text;
    for (const auto& reward : rewards)
        text += (text.empty() ? "" : ", ") + reward->Summarize();
    return text.empty() ? "nothing" : text;
}

/// The claims as the dialog holds them; the claim dialog is accepted at once and what is granted is printed.
ExpeditionClaims& Claims(Playtest& game) {
    // One static object serves all commands, so whatever the claims hold lasts from one command to
    // the next. The callbacks below capture the game by reference; setting them again on each call
    // ties them to the game passed in, and they must not be run once that game is gone.
    static ExpeditionClaims claims;
    claims.display.claimDialog = [](const std::shared_ptr<Day>&, std::function<void()> accept) { accept(); };
    claims.display.rewards = [&game](const Rewards& granted) { game.out() << "granted " << Describe(granted) << '\n'; };
    claims.display.currentCourse = [&game](int course) { game.out() << "course " << course << '\n'; };
    return claims;
}

void Print(Playtest& game) {
    ExpeditionManager& expedition = Expedition();
    const auto model = expedition.GetExpeditionModel();
    const auto course = expedition.GetCurrentCourse();
    // Both pointers are dereferenced from here on, so the absence of either ends the command
    // before anything is printed.
    if (!model || !course)
        throw PlaytestError("the expedition has no course");
    game.out() << "course " << model->currentCourse << " of " << model->courses.size() << ", day "
               << expedition.GetCurrentDayIndex(*course) << ", score " << EnumName(course->GetScore()) << ", saves "
               << course->saves << ", restarts " << course->restarts << '\n';
    // The day states share one line: a space goes before each day but the first, and "+" follows
    // its state directly. Two days in states X and Y, the second with its premium reward claimed,
    // print as "X Y+".
    for (size_t day = 0; day < course->days.size(); ++day)
        game.out() << (day ? " " : "") << EnumName(course->days[day]->state)
                   << (course->days[day]->claimedPremiumReward ? "+" : "");
    game.out() << '\n';
    game.out() << "milestone " << (course->claimedMilestoneReward ? "claimed" : "open") << ", boost ";
    // The elapsed and total courses of the boost are printed only while premium is active;
    // otherwise the line ends with "off" and neither count is shown.
    if (expedition.IsPremium())
        game.out() << model->boostElapsedCourses << " of " << model->boostDuration << " courses\n";
    else
        game.out() << "off\n";
}

// ShouldShowPopup() is asked twice. Before the claim it tells whether there is anything to take;
// if it still holds afterwards, the claim left the day open, and that is printed. The line with
// the granted rewards comes in between, from the callback set in Claims().
void Claim(Playtest& game) {
    ExpeditionManager& expedition = Expedition();
    if (!expedition.ShouldShowPopup()) {
        game.out() << "nothing to claim today\n";
        return;
    }
    Claims(game).ClaimTodaysRewards();
    if (expedition.ShouldShowPopup())
        game.out() << "today's reward granted nothing\n";
}

// The same index is looked up in the configured course and in the player's model of it, since
// OnDayBought() takes both. A course or day absent on either side is an error, while a day that
// exists but cannot be bought back only prints a line.
void Buy(Playtest& game, int dayIndex) {
    ExpeditionManager& expedition = Expedition();
    const auto config = expedition.GetConfig();
    const auto course = config->GetCourse(expedition.GetCurrentCourseIndex());
    const auto courseModel = expedition.GetCurrentCourse();
    const auto day = course ? course->GetDay(dayIndex) : nullptr;
    const auto dayModel = courseModel ? courseModel->GetDay(dayIndex) : nullptr;
    if (!day || !dayModel)
        throw PlaytestError("the current course has no day " + std::to_string(dayIndex));
    // The day cell offers the buy-back only for a missed day while saves are left.
    if (dayModel->state != DayState::Missed || courseModel->saves <= 0) {
        game.out() << "day " << dayIndex << " cannot be bought back\n";
        return;
    }
    // This only starts the purchase, with the shop's confirmation still to follow, hence "asked to
    // buy" in the output instead of a claim of success.
    Claims(game).OnDayBought(day, dayModel);
    game.out() << "asked to buy day " << dayIndex << '\n';
}

// Needs the course from the configuration and from the player's model. The null checks stand first
// in the condition, so the score and the claimed flag are read only when both exist.
void Milestone(Playtest& game) {
    ExpeditionManager& expedition = Expedition();
    const auto course = expedition.GetConfig()->GetCourse(expedition.GetCurrentCourseIndex());
    const auto courseModel = expedition.GetCurrentCourse();
    // The course cell offers the milestone only on a perfect course whose milestone is not claimed.
    if (!course || !courseModel || courseModel->GetScore() != CourseScore::Perfect ||
        courseModel->claimedMilestoneReward) {
        game.out() << "no milestone to claim\n";
        return;
    }
    Claims(game).OnMilestoneRewardClaimed(course, courseModel);
}

const Command EXPEDITION(
    "expedition [open|claim|buy|milestone|next|restart|boost] [N]",
    "prints the expedition: course, day index, score, saves and restarts, the day states (\"+\" for a premium "
    "claim), the milestone and the boost; \"open\" opens its dialog as the bottom bar's button does; \"claim\" claims "
    "today's reward, \"buy DAY\" buys back a missed day of the "
    "current course (the shop's confirmation follows), \"milestone\" claims the milestone of a perfect course, "
    "\"next\" and \"restart\" go on to the next course or start the current one again, \"boost N\" grants the boost "
    "for N courses",
    [](Playtest& game, const Arguments& arguments) {
        // Arguments do not count the command's own name: a bare "expedition" has none, word 0 is
        // the verb and number 1 is DAY or N. Each verb is tested together with its exact count, so
        // "claim 3" or "buy" without a day falls through to the usage error.
        if (arguments.count() == 0)
            return Print(game);
        const std::string& verb = arguments.Word(0);
        if (verb == "open" && arguments.count() == 1) {
            Expedition();
            if (!DialogHelper::DisplayExpeditionDialog(false))
                throw PlaytestError("the expedition did not open");
            return;
        }
        if (verb == "claim" && arguments.count() == 1)
            return Claim(game);
        if (verb == "buy" && arguments.count() == 2)
            return Buy(game, static_cast<int>(arguments.Amount(1)));
        if (verb == "milestone" && arguments.count() == 1)
            return Milestone(game);
        if (verb == "next" && arguments.count() == 1) {
            // Called for its check and its model update; the manager it returns is not needed,
            // because the claims object does the work.
            Expedition();
            Claims(game).OnNextCourse();
            return;
        }
        if (verb == "restart" && arguments.count() == 1) {
            Expedition();
            Claims(game).OnCourseRestart();
            return;
        }
        if (verb == "boost" && arguments.count() == 2) {
            // The boost is set on the manager directly, not through the claims object, so this
            // branch saves the user itself.
            Expedition().ActivatePremium(static_cast<int>(arguments.Amount(1)));
            SessionManager::instance().SaveUser();
            return;
        }
        throw PlaytestError("usage: expedition [open] [claim] [buy DAY] [milestone] [next] [restart] [boost N]");
    });

} // namespace
