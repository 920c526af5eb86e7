// The end of an event: its leaderboards are read, its placement paid, its resources converted and its results shown.
#include <cmath>

#include "events/UserEventManager.h"
#include "events/leaderboards/LeaderboardManager.h"
#include "events/leaderboards/ProgressionLeaderboardManager.h"
#include "events/views/UserEventCompleteDialog.h"
#include "events/views/UserEventCompletedTierUpdateDialog.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "rewards/RewardHelper.h"
#include "services/backend/PlayFabManager.h"
#include "services/session/SessionManager.h"
#include "state/resources/ResourceManager.h"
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

bool IsBackendOn() {
    const PlayFabManager& backend = PlayFabManager::instance();
    return backend.IsEnabled() && backend.IsClientLoggedIn();
}

} // namespace

bool UserEventManager::HasLeaderboardTierRewards(const EventTemplate& eventTemplate) {
    const LeaderboardPieces pieces = PiecesOf(eventTemplate);
    return pieces.leaderboard && pieces.progression && pieces.progression->hasTierRewards;
}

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

bool UserEventManager::IsLeaderboardAnswerExpected(const Schedule& schedule, const EventTemplate& eventTemplate) const {
    // Only the cloud-script leaderboards hold an event's packed scores whole, and answer for it once it is over.
    const LeaderboardPieces pieces = PiecesOf(eventTemplate);
    return schedule && !schedule->GetProgressionLeaderboardName(true).empty() && pieces.leaderboard &&
           pieces.leaderboard->useShortLeaderboard && pieces.progression && IsBackendOn();
}

Routine UserEventManager::RefreshLastExpiredEventLeaderboard(VoidDelegate onSuccessRefresh) {
    m_loadingDialog = DialogHelper::DisplayLoadingDialog(true);
    if (NavigationBar* bar = ViewManager::instance().GetNavigationBar())
        bar->CloseIfOpen();

    m_endOfEventLeaderboardRequests.clear();
    const auto request = [&](const Schedule& schedule, const char* key, bool aroundPlayer) -> std::string {
        const EventTemplate eventTemplate = schedule && !schedule->name.empty() ? GetTemplateOf(schedule) : nullptr;
        if (!IsLeaderboardAnswerExpected(schedule, eventTemplate))
            return {};
        const LeaderboardPieces pieces = PiecesOf(eventTemplate);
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
    };
    const Schedule expired = GetLastExpiredScheduleConfig();
    Schedule played = GetOwedEndOfEventScheduleConfig();
    if (!played)
        played = expired;
    lastExpiredScheduleConfigLeaderboardName = request(expired, LAST_EXPIRED_EVENT_KEY, false);
    lastPlayedAndExpiredScheduleConfigLeaderboardName = request(played, LAST_EXPIRED_AND_PLAYED_EVENT_KEY, true);

    // What cannot be answered is not waited for: the event is paid at once, without a placement.
    if (m_endOfEventLeaderboardRequests.empty()) {
        if (onSuccessRefresh)
            onSuccessRefresh();
        co_return;
    }

    LeaderboardManager& leaderboards = LeaderboardManager::instance();
    float wait = 0;
    for (const auto& [key, data] : m_endOfEventLeaderboardRequests) {
        wait = std::max(wait, data.getAfterUpdateWaitPeriod);
        leaderboards.SetUseShortLeaderboardOverride(data.leaderboardName, data.useShortLeaderboard);
    }
    if (wait > 0)
        co_await Seconds(wait);

    if (const auto* played = Lookup(m_endOfEventLeaderboardRequests, LAST_EXPIRED_AND_PLAYED_EVENT_KEY))
        leaderboards.QueueGetAroundPlayerLeaderboard(played->leaderboardName, played->aroundPlayerResultsCount);
    if (const auto* expired = Lookup(m_endOfEventLeaderboardRequests, LAST_EXPIRED_EVENT_KEY))
        leaderboards.QueueGetPlayerLeaderboardTier(expired->leaderboardName);

    int polls = 0;
    while (!m_endOfEventLeaderboardRequests.empty() && polls < GET_EVENT_LEADERBOARD_TIMEOUT) {
        co_await Seconds(1);
        ++polls;
    }
    if (m_endOfEventLeaderboardRequests.empty()) {
        if (onSuccessRefresh)
            onSuccessRefresh();
        co_return;
    }
    // Timed out: the player gets the board back, and the answers are asked for again later.
    Log::Warning("The leaderboards of the last events did not answer; their end is tried again later.");
    FinishRefresh();
    lastEventLeaderboardRefreshState = LastEventLeaderboardRefreshState::None;
    m_refreshRetryAt = TimeManager::instance().GetServerTime() + GET_EVENT_LEADERBOARD_TIMEOUT;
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

void UserEventManager::OnGetTierAndRankSuccess(const std::string& leaderboardName) {
    if (lastExpiredScheduleConfigLeaderboardName.empty() || lastExpiredScheduleConfigLeaderboardName != leaderboardName)
        return;
    EndOfEventRequestAnswered(LAST_EXPIRED_EVENT_KEY);
}

void UserEventManager::EndOfEventRequestAnswered(const std::string& key) {
    m_endOfEventLeaderboardRequests.erase(key);
    if (!m_endOfEventLeaderboardRequests.empty())
        return;
    LeaderboardManager& leaderboards = LeaderboardManager::instance();
    leaderboards.ClearUseShortLeaderboardOverride(lastPlayedAndExpiredScheduleConfigLeaderboardName);
    leaderboards.ClearUseShortLeaderboardOverride(lastExpiredScheduleConfigLeaderboardName);
    lastPlayedAndExpiredScheduleConfigLeaderboardName.clear();
    lastExpiredScheduleConfigLeaderboardName.clear();
}

void UserEventManager::OnUpdatePlayerLeaderboardTierSuccess(const std::string& leaderboardName) {
    if (lastExpiredScheduleConfigLeaderboardNameForTierUpdate.empty() ||
        lastExpiredScheduleConfigLeaderboardNameForTierUpdate != leaderboardName)
        return;
    LeaderboardManager::instance().ClearUseShortLeaderboardOverride(leaderboardName);
    lastExpiredScheduleConfigLeaderboardNameForTierUpdate.clear();
}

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
    if (expired) {
        const std::string name = expired->GetProgressionLeaderboardName(true);
        if (const auto model = leaderboards.GetLeaderboardModel(name)) {
            tierOptions->previousTier = std::max(0, model->GetPlayerLeaderboardTier());
            tierOptions->currentTier =
                std::max(0, progression.GetLeaderboardTierForRank(model->GetPlayerLeaderboardRank(),
                                                                  model->GetPlayerLeaderboardSize()));
            tierOptions->rank = std::max(0, model->GetPlayerLeaderboardRank());
            tierOptions->size = std::max(0, model->GetPlayerLeaderboardSize());
        }
        const Schedule newestOwed = [&] {
            Schedule newest;
            for (const Schedule& schedule : GetExpiredScheduleConfigs())
                if (HasEventUserModel(schedule->name) && HasNotSeenEndOfEventDialog(schedule->name) &&
                    (!newest || schedule->GetTimeSinceEnded() < newest->GetTimeSinceEnded()))
                    newest = schedule;
            return newest;
        }();
        showTierUpdate = newestOwed == played && progression.IsEventScheduleLeaderboardTiered(expired->name);
        if (showTierUpdate) {
            const LeaderboardPieces pieces = PiecesOf(GetTemplateOf(expired));
            lastExpiredScheduleConfigLeaderboardNameForTierUpdate = name;
            leaderboards.SetUseShortLeaderboardOverride(name,
                                                        pieces.leaderboard && pieces.leaderboard->useShortLeaderboard);
            leaderboards.QueueUpdatePlayerLeaderboardTier(name);
        }
    }

    // The placement.
    auto options = std::make_shared<UserEventCompleteDialog::Options>();
    options->scheduleConfigName = played->name;
    const std::string playedLeaderboard = played->GetProgressionLeaderboardName(true);
    const auto model = leaderboards.GetLeaderboardModel(playedLeaderboard);
    const auto placement = [&]() -> std::string {
        if (!model)
            return "No Leaderboard";
        if (!model->currentUserEntry)
            return "No CurrentUserEntry";
        options->leaderboardPosition = model->currentUserEntry->position;
        const EventTemplate eventTemplate = GetTemplateOf(played);
        if (!eventTemplate)
            return "No TemplateConfig";
        const auto config = PiecesOf(eventTemplate).progression;
        if (!config)
            return "No ProgressionLeaderboardConfig";
        ProgressionLeaderboardTierConfigs tiers = config->tiers;
        if (progression.IsEventScheduleLeaderboardTiered(played->name)) {
            const auto globalTier = config->GetGlobalTierConfig(tierOptions->previousTier);
            tiers = globalTier ? globalTier->subTierConfigs : ProgressionLeaderboardTierConfigs{};
        }
        options->leaderboardTier = ProgressionLeaderboardConfig::GetTier(tiers, options->leaderboardPosition);
        const auto tier = ProgressionLeaderboardConfig::GetTierConfigFromTiersConfigs(tiers, options->leaderboardTier);
        if (!tier || tier->rewards.empty())
            return "No Rewards";
        options->leaderboardRewards = RewardHelper::GetAppliedRewards(RewardHelper::ApplyRewards(tier->rewards));
        return "Granted";
    }();
    UserManager::instance().AddEventGameLog(played->name, placement);

    // The conversion of what the event's town held into the main game.
    const std::shared_ptr<UserModel> eventUser = GetEventUserModel(played->name);
    for (const auto& [resource, rate] : played->resourceConversionRates) {
        const double amount = eventUser ? ValueOr(eventUser->resources, resource) : 0.0;
        const double converted = std::floor(amount * static_cast<double>(rate));
        if (converted > 0)
            ResourceManager::instance().ModifyResourceAmount(resource, converted, false, GameMode::Default);
        options->convertedResourceName = resource;
        options->eventResourceAmount = amount;
        options->convertedResourceAmount = std::max(converted, 0.0);
    }

    // Paid: the flags go in the same save as the grant, so that neither a kill nor a relaunch pays it twice or loses
    // it.
    SetHasSeenNewEventDialog(played->name, false);
    SetHasNotSeenEndOfEventDialog(played->name, false);
    SessionManager::instance().SaveUserImmediately({}, true);

    m_lastEventResults = options;
    const auto showComplete = [options] { DialogHelper::DisplayUserEventCompleteDialog(options, true); };
    tierOptions->acceptButtonCallback = showComplete;
    tierOptions->closeButtonCallback = showComplete;
    tierOptions->cancelButtonCallback = showComplete;
    FinishRefresh();
    if (showTierUpdate)
        DialogHelper::DisplayUserEventCompletedTierUpdateDialog(tierOptions, true);
    else
        showComplete();
}
