// The end of an event: its leaderboards are read, then its placement is paid and its resources converted in one
// settlement, and then the results are shown.
#include <cmath>

#include "events/UserEventManager.h"
#include "events/leaderboards/LeaderboardManager.h"
#include "events/leaderboards/ProgressionLeaderboardManager.h"
#include "events/views/UserEventCompleteDialog.h"
#include "events/views/UserEventCompletedTierUpdateDialog.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardHelper.h"
#include "rewards/transactions/Transaction.h"
#include "services/backend/PlayFabManager.h"
#include "state/models/UserModel.h"
#include "state/user/UserManager.h"
#include "ui/dialogs/LoadingDialog.h"
#include "ui/navigation/NavigationBar.h"

namespace {

/// What the template says of its leaderboards; absent pieces stay null.
struct LeaderboardPieces {
    std::shared_ptr<LeaderboardConfig> leaderboard;
    std::shared_ptr<ProgressionLeaderboardConfig> progression;
};

LeaderboardPieces PiecesOf(const UserEventManager::EventTemplate& eventTemplate) {
    if (!eventTemplate)
        return {};
    return {eventTemplate->GetConfig<LeaderboardConfig>(eventTemplate->leaderboard),
            eventTemplate->GetConfig<ProgressionLeaderboardConfig>(eventTemplate->progressionLeaderboard)};
}

/// A build with a backend: one without never has a placement to read.
bool HasBackend() {
    return PlayFabManager::instance().IsEnabled();
}

// HasBackend tells whether a placement can exist at all, this one whether it can be asked for now.
// RefreshLastExpiredEventLeaderboard waits in the gap between the two: backend enabled, client not
// yet logged in.
bool IsBackendOn() {
    return HasBackend() && PlayFabManager::instance().IsClientLoggedIn();
}

/// The purse: what the event's town held, converted into the main game's resources. The event's save keeps it.
Rewards PurseOf(const UserEventScheduleConfig& played, const std::shared_ptr<UserModel>& eventUser,
                UserEventCompleteDialogOptions& results) {
    Rewards purse;
    for (const auto& [resource, rate] : played.resourceConversionRates) {
        const double amount = eventUser ? ValueOr(eventUser->resources, resource) : 0.0;
        // Rounded down to whole units: 25 held at a rate of 0.5 make 12.5, of which 12 are paid. 1
        // held at that rate makes 0 and adds no reward to the purse, though the results still name
        // the resource.
        const double converted = std::floor(amount * static_cast<double>(rate));
        if (converted > 0)
            purse.push_back(std::make_shared<ResourceReward>(resource, converted, GameMode::Default));
        results.convertedResourceName = resource;
        results.eventResourceAmount = amount;
        results.convertedResourceAmount = std::max(converted, 0.0);
    }
    return purse;
}

} // namespace

bool UserEventManager::HasLeaderboardTierRewards(const EventTemplate& eventTemplate) {
    const LeaderboardPieces pieces = PiecesOf(eventTemplate);
    return pieces.leaderboard && pieces.progression && pieces.progression->hasTierRewards;
}

// The first two answers settle the requests that PrepareEndOfEventRequest noted, the third ends
// the tier update that DisplayEndOfEventInterstitial queues. An event added here must be dropped
// in LeaveLeaderboardEvents too.
void UserEventManager::JoinLeaderboardEvents() {
    Listen(LeaderboardManager::getAroundPlayerLeaderboardSuccessEvent,
           &UserEventManager::OnGetAroundPlayerLeaderboardSuccess);
    Listen(LeaderboardManager::getPlayerLeaderboardTierSuccessEvent, &UserEventManager::OnGetTierAndRankSuccess);
    Listen(LeaderboardManager::updatePlayerLeaderboardTierSuccessEvent,
           &UserEventManager::OnUpdatePlayerLeaderboardTierSuccess);
}

void UserEventManager::LeaveLeaderboardEvents() {
    StopListening(LeaderboardManager::getAroundPlayerLeaderboardSuccessEvent);
    StopListening(LeaderboardManager::getPlayerLeaderboardTierSuccessEvent);
    StopListening(LeaderboardManager::updatePlayerLeaderboardTierSuccessEvent);
}

// The login plays no part here: a placement that exists but cannot be asked for yet must stay
// apart from one that does not exist, since the first is waited for and the second is not.
bool UserEventManager::HasPlacement(const Schedule& schedule, const EventTemplate& eventTemplate) const {
    const LeaderboardPieces pieces = PiecesOf(eventTemplate);
    return schedule && !schedule->GetProgressionLeaderboardName(true).empty() && pieces.leaderboard &&
           pieces.progression && HasBackend();
}

// TickMainGame starts this with the state at Refreshing and does nothing more until the state
// changes, so a way out that left it there would stall the flow. With all answers in, or none
// needed, onSuccessRefresh is to change it; after a missing login or a timeout it goes back to
// None with a time for the next try.
Routine UserEventManager::RefreshLastExpiredEventLeaderboard(VoidDelegate onSuccessRefresh) {
    const Schedule expired = GetLastExpiredScheduleConfig();
    // The two can differ: played is the oldest end still owed, expired the event that ended last.
    // Played is asked for the places around the player, expired for the player's tier and rank.
    Schedule played = GetOwedEndOfEventScheduleConfig();
    if (!played)
        played = expired;
    // Only the first try holds the player: the later ones ask in the background, and the results show once they
    // come.
    const bool heldTry = m_endOfEventTries++ == 0;
    // A placement that the backend will tell is waited for, however long it takes: without a login it cannot be asked
    // for yet, and the end is tried again later, as when the backend does not answer.
    if (HasPlacement(played, TemplateOrNone(played)) && !IsBackendOn()) {
        Log::Warning("The placement in {} cannot be asked for before the login; its end is tried again later.",
                     played->name);
        // m_unansweredEndOfEventTries is not raised here, so waiting for a login does not lengthen
        // the waits after a real timeout.
        lastEventLeaderboardRefreshState = LastEventLeaderboardRefreshState::None;
        m_refreshRetryAt = TimeManager::instance().GetServerTime() + GET_EVENT_LEADERBOARD_TIMEOUT;
        co_return;
    }

    // On the ways that end in onSuccessRefresh the loading dialog stays up, and
    // DisplayEndOfEventInterstitial closes it on a later tick. The timeout below closes it itself.
    if (heldTry) {
        m_loadingDialog = DialogHelper::DisplayLoadingDialog(true);
        if (NavigationBar* bar = ViewManager::instance().GetNavigationBar())
            bar->CloseIfOpen();
    }

    // A try that timed out leaves its unanswered requests here; they would otherwise be taken for
    // part of this try.
    m_endOfEventLeaderboardRequests.clear();
    // The names are kept beside the requests because an answer brings a leaderboard name and no
    // key. An empty name means that nothing was asked, and the handlers then ignore such answers.
    lastExpiredScheduleConfigLeaderboardName = PrepareEndOfEventRequest(expired, LAST_EXPIRED_EVENT_KEY, false);
    lastPlayedAndExpiredScheduleConfigLeaderboardName =
        PrepareEndOfEventRequest(played, LAST_EXPIRED_AND_PLAYED_EVENT_KEY, true);

    // An event without a leaderboard has no placement to wait for: it is paid at once.
    if (m_endOfEventLeaderboardRequests.empty()) {
        if (onSuccessRefresh)
            onSuccessRefresh();
        co_return;
    }
    co_await AskEndOfEventLeaderboards();
    if (m_endOfEventLeaderboardRequests.empty()) {
        if (onSuccessRefresh)
            onSuccessRefresh();
        co_return;
    }
    // Timed out: the player gets the board back, and the answers are asked for again later, each time after a longer
    // wait. An answer that comes late, between two tries, settles the end at once.
    const int retryWait = EndOfEventRetryWait(++m_unansweredEndOfEventTries);
    Log::Warning("The leaderboards of the last events did not answer; their end is tried again in {} s.", retryWait);
    // The names and the remaining requests are left as they are, so that a late answer still finds
    // its request.
    FinishRefresh();
    lastEventLeaderboardRefreshState = LastEventLeaderboardRefreshState::None;
    m_refreshRetryAt = TimeManager::instance().GetServerTime() + retryWait;
}

UserEventManager::EventTemplate UserEventManager::TemplateOrNone(const Schedule& schedule) const {
    return schedule && !schedule->name.empty() ? GetTemplateOf(schedule) : nullptr;
}

// Notes a request under the key and returns the leaderboard's name, or notes nothing and returns
// an empty name. The login is checked again because RefreshLastExpiredEventLeaderboard checked it
// for the played event alone, and the expired one may be another.
std::string UserEventManager::PrepareEndOfEventRequest(const Schedule& schedule, const char* key, bool aroundPlayer) {
    const EventTemplate eventTemplate = TemplateOrNone(schedule);
    if (!HasPlacement(schedule, eventTemplate) || !IsBackendOn())
        return {};
    const LeaderboardPieces pieces = PiecesOf(eventTemplate);
    // The player's league and rank are kept by the cloud scripts alone; the places around the player every
    // leaderboard tells.
    if (!aroundPlayer && !pieces.leaderboard->useShortLeaderboard)
        return {};
    EndOfEventLeaderboardRequestData data;
    data.leaderboardName = schedule->GetProgressionLeaderboardName(true);
    data.hasRewards = pieces.progression->hasTierRewards;
    data.getAfterUpdateWaitPeriod = pieces.leaderboard->getAfterUpdateWaitPeriod;
    data.useShortLeaderboard = pieces.leaderboard->useShortLeaderboard;
    data.aroundPlayerResultsCount = pieces.progression->aroundPlayerResultsCount;
    // No slice around the player can answer for a count below 1.
    if (aroundPlayer && data.aroundPlayerResultsCount < 1)
        return {};
    m_endOfEventLeaderboardRequests[key] = data;
    return data.leaderboardName;
}

Routine UserEventManager::AskEndOfEventLeaderboards() {
    LeaderboardManager& leaderboards = LeaderboardManager::instance();
    // One wait covers all requests, as long as the longest asks for: periods of 2 and 5 give 5
    // seconds, not 7.
    float wait = 0;
    for (const auto& [key, data] : m_endOfEventLeaderboardRequests) {
        wait = std::max(wait, data.getAfterUpdateWaitPeriod);
        // Set before the requests are queued, and held until EndOfEventRequestAnswered has the
        // last answer.
        leaderboards.SetUseShortLeaderboardOverride(data.leaderboardName, data.useShortLeaderboard);
    }
    if (wait > 0)
        co_await Seconds(wait);

    // Looked up after the wait: a late answer to an earlier try may have removed the request in
    // the meantime, and it is then not sent again.
    if (const auto* played = Lookup(m_endOfEventLeaderboardRequests, LAST_EXPIRED_AND_PLAYED_EVENT_KEY))
        leaderboards.QueueGetAroundPlayerLeaderboard(played->leaderboardName, played->aroundPlayerResultsCount);
    if (const auto* expired = Lookup(m_endOfEventLeaderboardRequests, LAST_EXPIRED_EVENT_KEY))
        leaderboards.QueueGetPlayerLeaderboardTier(expired->leaderboardName);

    // Counts about one poll a second from here on; the wait above is not part of the timeout.
    int polls = 0;
    while (!m_endOfEventLeaderboardRequests.empty() && polls < GET_EVENT_LEADERBOARD_TIMEOUT) {
        co_await Seconds(1);
        ++polls;
    }
}

// Doubles the wait with each unanswered try, up to a ceiling. With a timeout of 10 and a ceiling
// of 60, for example, tries 1 to 4 give 10, 20, 40 and 60: the fourth doubles to 80 and is cut.
// Doubling stops once the ceiling is reached, so a long row of tries does not overflow the number.
int UserEventManager::EndOfEventRetryWait(int unansweredTries) {
    int wait = GET_EVENT_LEADERBOARD_TIMEOUT;
    for (int tries = 1; tries < unansweredTries && wait < LONGEST_END_OF_EVENT_RETRY_WAIT; ++tries)
        wait *= 2;
    return std::min(wait, LONGEST_END_OF_EVENT_RETRY_WAIT);
}

bool UserEventManager::AreEndOfEventResultsShowing() const {
    return m_resultsDialog && !m_resultsDialog->closing();
}

void UserEventManager::FinishRefresh() {
    if (m_loadingDialog)
        ViewManager::instance().CloseDialog(m_loadingDialog.get());
    m_loadingDialog = nullptr;
}

void UserEventManager::OnGetAroundPlayerLeaderboardSuccess(const std::string& leaderboardName) {
    if (lastPlayedAndExpiredScheduleConfigLeaderboardName.empty() ||
        lastPlayedAndExpiredScheduleConfigLeaderboardName != leaderboardName)
        return;
    EndOfEventRequestAnswered(LAST_EXPIRED_AND_PLAYED_EVENT_KEY);
}

// The counterpart for the event that ended last. Both handlers can be waiting for the same
// leaderboard, so the requests are told apart by key and not by name.
void UserEventManager::OnGetTierAndRankSuccess(const std::string& leaderboardName) {
    if (lastExpiredScheduleConfigLeaderboardName.empty() || lastExpiredScheduleConfigLeaderboardName != leaderboardName)
        return;
    EndOfEventRequestAnswered(LAST_EXPIRED_EVENT_KEY);
}

// The end goes on when the last request is answered, in whichever order the answers come. During a
// running try, the emptied map is the signal that AskEndOfEventLeaderboards polls for.
void UserEventManager::EndOfEventRequestAnswered(const std::string& key) {
    m_endOfEventLeaderboardRequests.erase(key);
    if (!m_endOfEventLeaderboardRequests.empty())
        return;
    LeaderboardManager& leaderboards = LeaderboardManager::instance();
    // The overrides are dropped before the names are cleared, since the names say which ones to
    // drop. With the names empty, a repeated answer is ignored.
    leaderboards.ClearUseShortLeaderboardOverride(lastPlayedAndExpiredScheduleConfigLeaderboardName);
    leaderboards.ClearUseShortLeaderboardOverride(lastExpiredScheduleConfigLeaderboardName);
    lastPlayedAndExpiredScheduleConfigLeaderboardName.clear();
    lastExpiredScheduleConfigLeaderboardName.clear();
    // The last answer of a try that timed out: the end need not wait for the next try.
    if (lastEventLeaderboardRefreshState == LastEventLeaderboardRefreshState::None && m_unansweredEndOfEventTries > 0)
        lastEventLeaderboardRefreshState = LastEventLeaderboardRefreshState::Completed;
}

// The tier update has a name of its own, apart from the two of the refresh, so its answer does not
// complete one of their requests.
void UserEventManager::OnUpdatePlayerLeaderboardTierSuccess(const std::string& leaderboardName) {
    if (lastExpiredScheduleConfigLeaderboardNameForTierUpdate.empty() ||
        lastExpiredScheduleConfigLeaderboardNameForTierUpdate != leaderboardName)
        return;
    LeaderboardManager::instance().ClearUseShortLeaderboardOverride(leaderboardName);
    lastExpiredScheduleConfigLeaderboardNameForTierUpdate.clear();
}

// The order matters: the old tier and the choice of the tier dialog are worked out first, then the
// end is settled, then the tier update is queued, and the dialogs come last. Nothing is shown or
// queued if the settlement is refused.
void UserEventManager::DisplayEndOfEventInterstitial() {
    const Schedule played = GetOwedEndOfEventScheduleConfig();
    if (!played) {
        FinishRefresh();
        return;
    }
    LeaderboardManager& leaderboards = LeaderboardManager::instance();
    ProgressionLeaderboardManager& progression = ProgressionLeaderboardManager::instance();
    const Schedule expired = GetLastExpiredScheduleConfig();

    // The tier of the event that ended last, which the server moves once the last owed event is paid.
    auto tierOptions = std::make_shared<UserEventCompletedTierUpdateDialog::Options>();
    bool showTierUpdate = false;
    std::string tierLeaderboard;
    if (expired) {
        tierLeaderboard = expired->GetProgressionLeaderboardName(true);
        if (const auto model = leaderboards.GetLeaderboardModel(tierLeaderboard)) {
            // Negative values from the model are raised to 0. Without a model the options keep
            // their defaults.
            tierOptions->previousTier = std::max(0, model->GetPlayerLeaderboardTier());
            tierOptions->currentTier =
                std::max(0, progression.GetLeaderboardTierForRank(model->GetPlayerLeaderboardRank(),
                                                                  model->GetPlayerLeaderboardSize()));
            tierOptions->rank = std::max(0, model->GetPlayerLeaderboardRank());
            tierOptions->size = std::max(0, model->GetPlayerLeaderboardSize());
        }
        // The smallest time since the end marks the newest. If one event ended 300 ago and another
        // 100, both owed, the first run pays the older one and shows no tier change; the second
        // finds played and newest to be the same. This is worked out before the settlement, which
        // changes the played event's flags.
        const Schedule newestOwed = [&] {
            Schedule newest;
            for (const Schedule& schedule : GetExpiredScheduleConfigs())
                if (HasEventUserModel(schedule->name) && IsEndOfEventOwed(schedule->name) &&
                    (!newest || schedule->GetTimeSinceEnded() < newest->GetTimeSinceEnded()))
                    newest = schedule;
            return newest;
        }();
        showTierUpdate = newestOwed == played && progression.IsEventScheduleLeaderboardTiered(expired->name);
    }

    const auto results = std::make_shared<UserEventCompleteDialog::Options>();
    if (!SettleEndOfEvent(played, tierOptions->previousTier, *results).executed()) {
        FinishRefresh();
        return;
    }
    m_lastEventResults = results;
    // The next owed end starts afresh: its first try holds the player again and its retry waits
    // begin at the shortest.
    m_endOfEventTries = 0;
    m_unansweredEndOfEventTries = 0;

    if (showTierUpdate) {
        const LeaderboardPieces pieces = PiecesOf(GetTemplateOf(expired));
        lastExpiredScheduleConfigLeaderboardNameForTierUpdate = tierLeaderboard;
        leaderboards.SetUseShortLeaderboardOverride(tierLeaderboard,
                                                    pieces.leaderboard && pieces.leaderboard->useShortLeaderboard);
        leaderboards.QueueUpdatePlayerLeaderboardTier(tierLeaderboard);
    }
    ShowEndOfEventResults(results, showTierUpdate ? tierOptions : nullptr);
}

// Works out both payments first and then hands them to one transaction. The caller must check the
// outcome: the results are complete for showing when it was executed.
TransactionOutcome UserEventManager::SettleEndOfEvent(const Schedule& played, int previousTier,
                                                      UserEventCompleteDialogOptions& results) {
    results.scheduleConfigName = played->name;

    // The placement, read from what the leaderboards answered; its tier's rewards are paid below.
    Rewards placementRewards;
    const std::string placement = ReadPlacement(played, previousTier, results, placementRewards);
    // Nulls go before the rewards are granted, since the size of this list is used below to find
    // the placement's share of the grants.
    std::erase(placementRewards, nullptr);
    const Rewards purse = PurseOf(*played, GetEventUserModel(played->name), results);

    // All of it lands in the main game's save, which also keeps the event's flags: paid and recorded in one save, so
    // that neither a kill nor a relaunch, nor a clock that goes back into the event, pays it twice or loses it.
    const std::string name = played->name;
    const TransactionOutcome outcome =
        Transaction(END_OF_EVENT_TRANSACTION, GameMode::Default)
            .Require([this, name]() -> std::optional<Refusal> {
                // A refusal here stops the whole transaction, so neither the placement nor the
                // purse is paid a second time.
                if (IsEndOfEventPaid(name))
                    return Refusal{"EndOfEventPaid"};
                return std::nullopt;
            })
            .Grant(placementRewards)
            .Grant(purse)
            .Record([this, name, placement] {
                UserManager::instance().AddEventGameLog(name, placement);
                UserManager::instance().SetFlag(END_OF_EVENT_PAID_FLAG + name, true, GameMode::Default);
                // Clearing the seen mark lets TryDisplayInterstitialDialog show the event again if
                // the clock goes back into it; the paid flag set above then keeps it from owing
                // another end.
                SetHasSeenNewEventDialog(name, false);
                SetHasNotSeenEndOfEventDialog(name, false);
            })
            .Save(SavePolicy::Immediate)
            .Execute();
    if (!outcome.executed()) {
        Log::Warning("The end of {} was paid already; it is not paid again.", name);
        return outcome;
    }
    // Placement rewards were granted before the purse, so their grants come first: 3 of them and 1
    // from the purse give 4 grants, and the first 3 go to the dialog as leaderboard rewards. The
    // minimum keeps the range within the grants.
    const auto placementGrants = std::min(outcome.grants.size(), placementRewards.size());
    results.leaderboardRewards = RewardHelper::GetAppliedRewards(
        RewardGrants(outcome.grants.begin(), outcome.grants.begin() + static_cast<std::ptrdiff_t>(placementGrants)));
    return outcome;
}

// Returns a text for the game log: Granted, or the first thing that was absent. placementRewards
// is filled for Granted alone, while results takes the position and tier as far as they were
// found, so the dialog can show a place that earned nothing.
std::string UserEventManager::ReadPlacement(const Schedule& played, int previousTier,
                                            UserEventCompleteDialogOptions& results, Rewards& placementRewards) {
    const auto model = LeaderboardManager::instance().GetLeaderboardModel(played->GetProgressionLeaderboardName(true));
    if (!model)
        return "No Leaderboard";
    if (!model->currentUserEntry)
        return "No CurrentUserEntry";
    results.leaderboardPosition = model->currentUserEntry->position;
    const EventTemplate eventTemplate = GetTemplateOf(played);
    if (!eventTemplate)
        return "No TemplateConfig";
    const auto config = PiecesOf(eventTemplate).progression;
    if (!config)
        return "No ProgressionLeaderboardConfig";
    // An event without leagues uses the config's own tiers. A tiered one uses the sub-tiers of the
    // league given by previousTier, and if that has no config the list is empty and not the
    // general one.
    ProgressionLeaderboardTierConfigs tiers = config->tiers;
    if (ProgressionLeaderboardManager::instance().IsEventScheduleLeaderboardTiered(played->name)) {
        const auto globalTier = config->GetGlobalTierConfig(previousTier);
        tiers = globalTier ? globalTier->subTierConfigs : ProgressionLeaderboardTierConfigs{};
    }
    results.leaderboardTier = ProgressionLeaderboardConfig::GetTier(tiers, results.leaderboardPosition);
    const auto tier = ProgressionLeaderboardConfig::GetTierConfigFromTiersConfigs(tiers, results.leaderboardTier);
    if (!tier || tier->rewards.empty())
        return "No Rewards";
    placementRewards = tier->rewards;
    return "Granted";
}

void UserEventManager::ShowEndOfEventResults(
    const std::shared_ptr<UserEventCompleteDialogOptions>& results,
    const std::shared_ptr<UserEventCompletedTierUpdateDialogOptions>& tierChange) {
    const auto showComplete = [self = Ref<UserEventManager>(this), results] {
        UserEventCompleteDialog* dialog = DialogHelper::DisplayUserEventCompleteDialog(results, true);
        if (self)
            self->m_resultsDialog = dialog;
    };
    FinishRefresh();
    if (!tierChange) {
        showComplete();
        return;
    }
    tierChange->acceptButtonCallback = showComplete;
    tierChange->closeButtonCallback = showComplete;
    tierChange->cancelButtonCallback = showComplete;
    // m_resultsDialog holds the tier dialog first and the results dialog after it, so
    // AreEndOfEventResultsShowing covers both. Accept, close and cancel all lead on to the
    // results.
    m_resultsDialog = DialogHelper::DisplayUserEventCompletedTierUpdateDialog(tierChange, true);
}
