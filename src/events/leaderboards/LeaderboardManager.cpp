/*
 * Queues leaderboard reads and tier updates by name and sends them through PlayFabManager, one
 * request of a kind at a time, paced by the wait periods of the config. OnUpdate runs Dispatch,
 * which takes at most one item from each queue; the success handlers write the answer into the
 * shared model of that name, stamp the time of the last success and raise an event. Statistic
 * values go another way: UpdateLeaderboard collects them, SendStatistics moves them into a pending
 * batch, and the batch stays until a success confirms it.
 */
#include "events/leaderboards/LeaderboardManager.h"

#include <cmath>

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "framework/config/ConfigManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/time/TimeManager.h"
#include "framework/util/StringUtil.h"
#include "services/backend/PlayFabManager.h"

DESCRIBE_MANAGER(LeaderboardManager);
DESCRIBE(LeaderboardConfig, void, getGlobalLeaderboardWaitPeriod, getAroundPlayerLeaderboardWaitPeriod,
         getPlayerLeaderboardTierWaitPeriod, getleaderboardByNameWaitPeriod, updatePlayerLeaderboardTierWaitPeriod,
         updateLeaderboardsWaitPeriod, getAfterUpdateWaitPeriod, useShortLeaderboard, aggregationMethod);

namespace {

// The clock for the waits between requests. The wait after handing in a value runs on
// Time::realtime() instead, so the two kinds of time must not be compared.
int ServerTime() {
    return TimeManager::instance().GetServerTime();
}

// The pointer leads to the item inside the queue, so a caller can change it in place; it must not
// be kept once that item is popped.
GetLeaderboardQueueItem* FindItem(LeaderboardManager::Queue& queue, const std::string& leaderboardName) {
    for (GetLeaderboardQueueItem& item : queue.items)
        if (item.leaderboardName == leaderboardName)
            return &item;
    return nullptr;
}

/// Replaces the values of the name's item, or queues a new one behind the others.
void Enqueue(LeaderboardManager::Queue& queue, const std::string& leaderboardName, int startPosition, int maxResults) {
    // A name that is already waiting keeps its place in line. With A and B queued, asking for A
    // again with 50 results leaves A in front, now with 50.
    if (GetLeaderboardQueueItem* item = FindItem(queue, leaderboardName)) {
        item->startPosition = startPosition;
        item->maxResults = maxResults;
    } else {
        queue.items.push_back({leaderboardName, startPosition, maxResults});
    }
}

std::optional<LeaderboardEntries> ToEntries(const std::optional<std::vector<LeaderboardEntry>>& rows) {
    // An absent list and an empty one are kept apart: the handlers leave a model's entries alone
    // for the first and replace them for the second.
    if (!rows)
        return std::nullopt;
    LeaderboardEntries entries;
    entries.reserve(rows->size());
    for (const LeaderboardEntry& row : *rows)
        entries.push_back(std::make_shared<LeaderboardEntryModel>(row));
    return entries;
}

/// The nearest integer, halves to the even one; the largest int for anything that does not fit or is no number.
int ToStatisticValue(double value) {
    // Written as a negation so that NaN, which compares false with everything, ends here too. Both
    // bounds are checked before the cast, since converting a double outside the range of int is
    // undefined.
    if (!(value < 2147483647.0))
        return 2147483647;
    // The literal 2147483648 does not fit an int, so the smallest int is written as a subtraction.
    if (value <= -2147483648.0)
        return -2147483647 - 1;
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4. A value just under the upper
    // bound, such as 2147483646.7, rounds to 2147483647 and still fits.
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

void LeaderboardManager::HandPolicyToBackend() {
    // The backend client asks these at every attempt, so a retry after a mode switch follows the new mode.
    LeaderboardPolicy& policy = PlayFabManager::instance().leaderboardPolicy;
    // These functions capture nothing and look the manager up at each call. exists() is asked
    // first, so a call made after the manager is gone answers false or None.
    policy.useShortLeaderboardForStatistic = [](const std::string& statisticName) {
        return exists() && instance().UseShortLeaderboardForStatistic(statisticName);
    };
    policy.useShortLeaderboard = [] { return exists() && instance().UseShortLeaderboard(); };
    policy.aggregationMethod = [] {
        return exists() ? instance().GetLeaderboardAggregationMethod() : LeaderboardAggregationMethod::None;
    };
}

void LeaderboardManager::OnDestroy() {
    // The backend may be gone before this manager, hence the check. The empty policy drops the
    // functions set by HandPolicyToBackend.
    if (PlayFabManager::exists())
        PlayFabManager::instance().leaderboardPolicy = {};
}

Routine LeaderboardManager::PreInitialize() {
    // Assigning a fresh Queue drops the waiting items together with the time of the last success.
    // The models by name are not touched, so a pointer from GetLeaderboardModel remains the one
    // that later answers fill.
    for (Queue* queue : {&m_getGlobalQueue, &m_getAroundPlayerQueue, &m_getPlayerLeaderboardTierQueue,
                         &m_getLeaderboardByNameQueue, &m_updatePlayerLeaderboardTierQueue})
        *queue = {};
    m_lastStatisticUpdateTime = 0;
    m_lastStatisticFailureTime = 0;
    // Values the server has not confirmed stay, whichever mode comes next: they are its players' scores all the same.
    m_leaderboardUpdateTimes.clear();
    // Overrides do not outlast this step; whoever needs one has to set it again afterwards.
    m_useShortLeaderboardOverrideForStatistic.clear();
    // Can come before the config is loaded, because the functions read m_config when they are
    // called.
    HandPolicyToBackend();
    // In a mode without configuration the one from before stays.
    if (UsesEventConfig())
        m_config = LoadConfigForMode<LeaderboardConfig>("leaderboard");
    // Reached without a config from this mode or an earlier one. The getters then answer false,
    // None or 0, and WaitHasPassed asks for no wait.
    if (!m_config) {
        StopAllRoutines();
        co_return;
    }
    co_await NextFrame();
}

Routine LeaderboardManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    // OnUpdate sends nothing until this is set; what is queued before then waits.
    m_initialized = true;
    co_await NextFrame();
}

Routine LeaderboardManager::Reset(bool initialize) {
    co_await Reinitialize(initialize);
}

void LeaderboardManager::QueueGetGlobalLeaderboard(const std::string& leaderboardName, int startPosition,
                                                   int maxResults) {
    if (leaderboardName.empty() || startPosition < 0 || maxResults < 1)
        return;
    // Dropped without a message above: an empty name, a negative start or a request for no rows.
    // Position 0 is the lowest accepted.
    Enqueue(m_getGlobalQueue, leaderboardName, startPosition, maxResults);
}

void LeaderboardManager::QueueGetAroundPlayerLeaderboard(const std::string& leaderboardName, int maxResults) {
    if (leaderboardName.empty() || maxResults < 1)
        return;
    // The 0 merely fills the item; Dispatch passes no start position for this kind.
    Enqueue(m_getAroundPlayerQueue, leaderboardName, 0, maxResults);
}

void LeaderboardManager::QueueGetPlayerLeaderboardTier(const std::string& leaderboardName) {
    // A name already waiting is left as it is, since an item of this kind carries nothing but the
    // name that could be newer.
    if (!leaderboardName.empty() && !FindItem(m_getPlayerLeaderboardTierQueue, leaderboardName))
        m_getPlayerLeaderboardTierQueue.items.push_back({leaderboardName});
}

void LeaderboardManager::QueueUpdatePlayerLeaderboardTier(const std::string& leaderboardName) {
    if (!leaderboardName.empty() && !FindItem(m_updatePlayerLeaderboardTierQueue, leaderboardName))
        m_updatePlayerLeaderboardTierQueue.items.push_back({leaderboardName});
}

void LeaderboardManager::QueueGetLeaderboardByName(const std::string& leaderboardName, int startPosition,
                                                   int maxResults) {
    if (leaderboardName.empty() || startPosition < 0 || maxResults < -1)
        return;
    // Unlike the other two reads, this one also lets a maxResults of 0 or -1 through, and Dispatch
    // hands it on unchanged.
    Enqueue(m_getLeaderboardByNameQueue, leaderboardName, startPosition, maxResults);
}

void LeaderboardManager::UpdateLeaderboard(const std::string& leaderboardName, double updateValue) {
    const int value = ToStatisticValue(updateValue);
    if (leaderboardName.empty())
        return;
    // Noted when the value is handed in, not when the server confirms it, so the readers' wait
    // counts from here.
    m_leaderboardUpdateTimes[leaderboardName] = Time::realtime();
    if (!m_statisticUpdateQueue)
        m_statisticUpdateQueue.emplace();
    // One entry per name: the later value replaces the earlier one even if it is lower, so 120 and
    // then 90 leaves 90. The pending batch is not searched, as it may already be on its way.
    for (BaseStatisticUpdate& update : *m_statisticUpdateQueue)
        if (update.StatisticName == leaderboardName) {
            // Both forms are kept, as rounding loses the fraction: 12.75 gives a Value of 13 and a
            // DoubleValue of 12.75.
            update.Value = value;
            update.DoubleValue = updateValue;
            return;
        }
    m_statisticUpdateQueue->push_back({leaderboardName, value, updateValue});
}

// Dispatch takes an item out when it sends the request, so this is false again while the answer is
// still awaited.
bool LeaderboardManager::HasQueuedGetAroundPlayerLeaderboard(const std::string& leaderboardName) const {
    for (const GetLeaderboardQueueItem& item : m_getAroundPlayerQueue.items)
        if (item.leaderboardName == leaderboardName)
            return true;
    return false;
}

std::shared_ptr<LeaderboardModel> LeaderboardManager::GetLeaderboardModel(const std::string& leaderboardName,
                                                                          bool createIfEmpty) {
    if (const auto found = m_leaderboardModelsByName.find(leaderboardName); found != m_leaderboardModelsByName.end())
        return found->second;
    // A name has one model, shared by everyone who asks for it. Null comes back for an empty name,
    // or for an unknown one when creating is not wanted.
    if (!createIfEmpty || leaderboardName.empty())
        return nullptr;
    auto model = std::make_shared<LeaderboardModel>();
    model->name = leaderboardName;
    m_leaderboardModelsByName.emplace(leaderboardName, model);
    return model;
}

bool LeaderboardManager::UseShortLeaderboard() const {
    return m_config && m_config->useShortLeaderboard;
}

bool LeaderboardManager::UseShortLeaderboardForStatistic(const std::string& statisticName) const {
    const auto found = m_useShortLeaderboardOverrideForStatistic.find(statisticName);
    // An override works in both directions: a stored false turns the short leaderboard off for its
    // statistic even where the config turns it on.
    return found != m_useShortLeaderboardOverrideForStatistic.end() ? found->second : UseShortLeaderboard();
}

void LeaderboardManager::SetUseShortLeaderboardOverride(const std::string& statisticName, bool useShortLeaderboard) {
    m_useShortLeaderboardOverrideForStatistic[statisticName] = useShortLeaderboard;
}

void LeaderboardManager::ClearUseShortLeaderboardOverride(const std::string& statisticName) {
    m_useShortLeaderboardOverrideForStatistic.erase(statisticName);
}

LeaderboardAggregationMethod LeaderboardManager::GetLeaderboardAggregationMethod() const {
    return m_config ? m_config->aggregationMethod : LeaderboardAggregationMethod::None;
}

float LeaderboardManager::GetAfterUpdateWaitPeriod() const {
    return m_config ? m_config->getAfterUpdateWaitPeriod : 0;
}

double LeaderboardManager::GetLeaderboardUpdateTime(const std::string& leaderboardName) const {
    if (leaderboardName.empty()) {
        Log::Warning("Cannot get leaderboard update time; leaderboardName is null or empty.");
        return 0;
    }
    const auto found = m_leaderboardUpdateTimes.find(leaderboardName);
    // 0 means that no value was handed in since the last PreInitialize;
    // HasLeaderboardBeenUpdatedAndWaitTimeHasElapsed relies on it.
    return found != m_leaderboardUpdateTimes.end() ? found->second : 0;
}

bool LeaderboardManager::HasLeaderboardBeenUpdatedAndWaitTimeHasElapsed(const std::string& leaderboardName) const {
    const double updateTime = GetLeaderboardUpdateTime(leaderboardName);
    // A leaderboard without an update gives false, however long ago the game started. With a value
    // handed in at 100 and a period of 2, the answer turns true just after 102, not at 102 itself.
    return updateTime > 0 && Time::realtime() - updateTime > GetAfterUpdateWaitPeriod();
}

std::unique_ptr<BaseLeaderboardScore> LeaderboardManager::CreateLeaderboardScore(const std::string& scoreType) {
    const TypeInfo* type = TypeInfo::Find(scoreType);
    // The name must belong to a described type that can be created and derives from
    // BaseLeaderboardScore. This has to be settled before the static_cast, which checks nothing at
    // run time. The caller owns the new score.
    if (type && type->create && type->DerivesFrom(TypeOf<BaseLeaderboardScore>()))
        return std::unique_ptr<BaseLeaderboardScore>(static_cast<BaseLeaderboardScore*>(type->create()));
    Log::Warning("unknown score type: {}", scoreType);
    return nullptr;
}

std::string LeaderboardManager::GetLeaderboardDisplayName(const LeaderboardEntryModel& entry) {
    if (!entry.displayName.empty())
        return entry.displayName;
    if (!entry.playFabId.empty())
        return Vazorodo::StringUtil::Obfuscate(entry.playFabId, '*', 3, 3);
    return "???";
}

void LeaderboardManager::OnUpdate() {
    if (!m_initialized || !PlayFabManager::exists())
        return;
    PlayFabManager& backend = PlayFabManager::instance();
    // Returning here leaves the queues as they are, so requests wait for the backend instead of
    // being lost.
    if (!backend.IsEnabled() || !backend.initialized())
        return;
    Dispatch();
}

bool LeaderboardManager::WaitHasPassed(int since, int waitPeriod) const {
    // The period counts as passed in the very second it is reached: since 1000 with a period of 5,
    // that is 1005. Without a config the period passed in is ignored.
    return ServerTime() - since >= (m_config ? waitPeriod : 0);
}

void LeaderboardManager::Dispatch() {
    PlayFabManager& backend = PlayFabManager::instance();
    const PlayFabManager::Requests& requests = backend.requests();
    // The default config is there to supply arguments for take. Its periods of 5 seconds have no
    // effect, because WaitHasPassed uses 0 while m_config is null.
    const LeaderboardConfig config = m_config ? *m_config : LeaderboardConfig{};
    // Each handler outlives neither this manager nor a change of login.
    const auto take = [&](Queue& queue, const BackendRequest& request,
                          int waitPeriod) -> std::optional<GetLeaderboardQueueItem> {
        // An item comes out when no request of its kind is pending and the wait since the last
        // success is over. A failure stamps no time, so the next item need not wait because of it.
        if (queue.items.empty() || request.pending() || !WaitHasPassed(queue.lastSuccessTime, waitPeriod))
            return std::nullopt;
        // Moved out before the pop destroys it. The item is gone whatever the answer will be; to
        // ask again, the name has to be queued again.
        GetLeaderboardQueueItem item = std::move(queue.items.front());
        queue.items.pop_front();
        return item;
    };

    // The five kinds do not hold each other up: each looks at its own queue and its own request,
    // so several may go out in the same frame.
    if (const auto item = take(m_getGlobalQueue, requests.getLeaderboard, config.getGlobalLeaderboardWaitPeriod))
        backend.GetLeaderboard(item->leaderboardName, item->startPosition, item->maxResults,
                               Guard([this](const std::string& name, const LeaderboardResult& result) {
                                   OnGetGlobalLeaderBoardSuccess(name, result);
                               }));
    if (const auto item = take(m_getAroundPlayerQueue, requests.getLeaderboardAroundPlayer,
                               config.getAroundPlayerLeaderboardWaitPeriod))
        backend.GetLeaderboardAroundPlayer(item->leaderboardName, item->maxResults,
                                           Guard([this](const std::string& name, const LeaderboardResult& result) {
                                               OnGetAroundPlayerLeaderBoardSuccess(name, result);
                                           }));
    if (const auto item = take(m_getPlayerLeaderboardTierQueue, requests.getPlayerLeaderboardTier,
                               config.getPlayerLeaderboardTierWaitPeriod))
        backend.GetPlayerLeaderboardTier(
            item->leaderboardName,
            Guard([this](const std::string& name, const std::optional<CloudScriptPlayerLeaderboardTierData>& tier) {
                OnGetPlayerLeaderboardTierSuccess(name, tier);
            }));
    if (const auto item =
            take(m_getLeaderboardByNameQueue, requests.getLeaderboardByName, config.getleaderboardByNameWaitPeriod))
        backend.GetLeaderboardByName(item->leaderboardName, item->startPosition, item->maxResults,
                                     Guard([this](const std::string& name, const LeaderboardResult& result) {
                                         OnGetLeaderboardByNameSuccess(name, result);
                                     }));
    if (const auto item = take(m_updatePlayerLeaderboardTierQueue, requests.updatePlayerLeaderboardTier,
                               config.updatePlayerLeaderboardTierWaitPeriod))
        backend.UpdatePlayerLeaderboardTier(
            item->leaderboardName,
            Guard([this](const std::string& name, const std::optional<CloudScriptPlayerLeaderboardTierData>& tier) {
                OnUpdatePlayerLeaderboardTierSuccess(name, tier);
            }));
    SendStatistics();
}

void LeaderboardManager::SendStatistics() {
    PlayFabManager& backend = PlayFabManager::instance();
    // While a request is out, its batch stays unchanged and new values gather in
    // m_statisticUpdateQueue.
    if (backend.requests().updatePlayerStatistics.pending())
        return;
    if (m_statisticsInFlight) {
        // The request ended without its success: the batch stays, to go again once the wait has passed.
        m_statisticsInFlight = false;
        // This is the time at which the failure is noticed, not the time the request was sent.
        m_lastStatisticFailureTime = ServerTime();
    }
    const bool hasNewValues = m_statisticUpdateQueue && !m_statisticUpdateQueue->empty();
    const bool hasFailedBatch = m_pendingStatisticUpdates && !m_pendingStatisticUpdates->empty();
    const int waitPeriod = m_config ? m_config->updateLeaderboardsWaitPeriod : 0;
    // Take a period of 10, a last success at 100 and a failure noticed at 120. The failed batch
    // alone goes again at 130, but a new value at 123 sends both at once, since 100 is long enough
    // ago.
    if ((!hasNewValues && !hasFailedBatch) || !WaitHasPassed(m_lastStatisticUpdateTime, waitPeriod))
        return;
    // A new value takes the failed batch along; without one it goes again once its wait has passed since the failure.
    if (!hasNewValues && !WaitHasPassed(m_lastStatisticFailureTime, waitPeriod))
        return;
    // New values go behind an unconfirmed batch, so a statistic may stand in it twice, the newer value last.
    if (!m_pendingStatisticUpdates)
        m_pendingStatisticUpdates.emplace();
    if (m_statisticUpdateQueue)
        m_pendingStatisticUpdates->insert(m_pendingStatisticUpdates->end(), m_statisticUpdateQueue->begin(),
                                          m_statisticUpdateQueue->end());
    // Emptied so that values handed in from now on start a queue of their own, which the success
    // of this batch does not clear.
    m_statisticUpdateQueue.reset();
    // Set before the call: if the success handler ran inside it, setting the flag afterwards would
    // make the next frame take a confirmed batch for a failed one.
    m_statisticsInFlight = true;
    backend.UpdatePlayerStatistics(*m_pendingStatisticUpdates,
                                   Guard([this](const Json&) { OnUpdateLeaderboardsSuccess(); }));
}

void LeaderboardManager::Stamp(int& time) {
    time = ServerTime();
}

void LeaderboardManager::OnGetGlobalLeaderBoardSuccess(const std::string& leaderboardName,
                                                       const LeaderboardResult& result) {
    if (leaderboardName.empty())
        return;
    const auto model = GetLeaderboardModel(leaderboardName, true);
    // An answer without a list keeps the entries the model has, yet it counts as a success: the
    // time is stamped and the event goes out.
    if (result.Leaderboard)
        model->SetGlobalEntries(ToEntries(result.Leaderboard));
    Stamp(m_getGlobalQueue.lastSuccessTime);
    // Raised last, so that listeners find the model and the time of the last success already up to
    // date.
    getGlobalLeaderboardSuccessEvent(leaderboardName);
}

void LeaderboardManager::OnGetAroundPlayerLeaderBoardSuccess(const std::string& leaderboardName,
                                                             const LeaderboardResult& result) {
    if (leaderboardName.empty())
        return;
    const auto model = GetLeaderboardModel(leaderboardName, true);
    if (result.Leaderboard)
        model->SetAroundPlayerEntries(ToEntries(result.Leaderboard));
    Stamp(m_getAroundPlayerQueue.lastSuccessTime);
    getAroundPlayerLeaderboardSuccessEvent(leaderboardName);
}

void LeaderboardManager::OnGetLeaderboardByNameSuccess(const std::string& leaderboardName,
                                                       const LeaderboardResult& result) {
    // Only a cloud script serves this kind.
    if (leaderboardName.empty() || !result.fromCloudScript)
        return;
    // An answer that did not come from a cloud script has left above, without restarting the wait
    // or raising the event.
    const auto model = GetLeaderboardModel(leaderboardName, true);
    if (const auto entries = ToEntries(result.Leaderboard))
        model->SetTopTierEntries(*entries);
    Stamp(m_getLeaderboardByNameQueue.lastSuccessTime);
    getLeaderboardByNameSuccessEvent(leaderboardName);
}

// An answer without tier data changes nothing: the model keeps its values, the wait is not
// restarted and no event is raised.
void LeaderboardManager::OnGetPlayerLeaderboardTierSuccess(
    const std::string& leaderboardName, const std::optional<CloudScriptPlayerLeaderboardTierData>& tier) {
    if (leaderboardName.empty() || !tier)
        return;
    const auto model = GetLeaderboardModel(leaderboardName, true);
    model->SetPlayerLeaderboardTier(tier->tier);
    model->SetPlayerLeaderboardRank(tier->rank);
    model->SetPlayerLeaderboardSize(tier->size);
    Stamp(m_getPlayerLeaderboardTierQueue.lastSuccessTime);
    getPlayerLeaderboardTierSuccessEvent(leaderboardName);
}

void LeaderboardManager::OnUpdatePlayerLeaderboardTierSuccess(
    const std::string& leaderboardName, const std::optional<CloudScriptPlayerLeaderboardTierData>& tier) {
    if (leaderboardName.empty() || !tier)
        return;
    // Takes just the tier from the answer; rank and size remain those of the last tier read.
    GetLeaderboardModel(leaderboardName, true)->SetPlayerLeaderboardTier(tier->tier);
    Stamp(m_updatePlayerLeaderboardTierQueue.lastSuccessTime);
    updatePlayerLeaderboardTierSuccessEvent(leaderboardName);
}

void LeaderboardManager::OnUpdateLeaderboardsSuccess() {
    // The names are gathered before the reset below destroys the updates. A statistic that stands
    // twice in the batch is listed twice.
    std::vector<std::string> names;
    if (m_pendingStatisticUpdates)
        for (const BaseStatisticUpdate& update : *m_pendingStatisticUpdates)
            names.push_back(update.StatisticName);
    m_pendingStatisticUpdates.reset();
    // Cleared here so that SendStatistics does not count the finished request as a failure.
    m_statisticsInFlight = false;
    // Starts the wait before the next batch, new values included.
    Stamp(m_lastStatisticUpdateTime);
    updateLeaderboardsSuccessEvent(names);
}
