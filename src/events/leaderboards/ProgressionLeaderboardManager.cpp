/*
 * Runs the player's progression leaderboard: a change in the token amount is packed into a score
 * and handed to LeaderboardManager, and the confirmation of that update asks for the player's new
 * position and, where it applies, the tier. Answers land in the client's models, from which the
 * getters here read; this manager itself keeps the configuration, the global tier data and the
 * state of one position request. PreInitialize must load the configuration before Initialize, or
 * the first position request is dropped as disabled.
 */
#include "events/leaderboards/ProgressionLeaderboardManager.h"

#include "content/text/LocalizationManager.h"
#include "events/UserEventManager.h"
#include "events/leaderboards/LeaderboardManager.h"
#include "events/leaderboards/ProgressionLeaderboardHelper.h"
#include "framework/config/ConfigManager.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "progression/prestige/PrestigeManager.h"
#include "services/backend/PlayFabManager.h"
#include "state/models/PrestigeModel.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/resources/ResourceManager.h"
#include "state/user/UserManager.h"

DESCRIBE_MANAGER(ProgressionLeaderboardManager);

void ProgressionLeaderboardManager::OnCreate() {
    Listen(ResourceManager::resourceAmountModifiedEvent, &ProgressionLeaderboardManager::OnResourceAmountModified);
    Listen(LeaderboardManager::updateLeaderboardsSuccessEvent,
           &ProgressionLeaderboardManager::OnUpdateLeaderboardsSuccess);
    Listen(LeaderboardManager::getAroundPlayerLeaderboardSuccessEvent,
           &ProgressionLeaderboardManager::OnGetAroundPlayerLeaderboardSuccess);
    // The tier answer ends the override that RequestPlayerLeaderboardTier set for the same name.
    Listen(LeaderboardManager::getPlayerLeaderboardTierSuccessEvent,
           &ProgressionLeaderboardManager::ClearUseShortLeaderboardOverride);
}

void ProgressionLeaderboardManager::OnDestroy() {
    // The routine resumes into this object's members, so it must not outlive the manager.
    m_positionRequest.Stop();
}

// The waiting flag is cleared by hand because a stopped routine can no longer do it, and a flag
// left set would make GetLeaderboardPosition refuse every later request.
Routine ProgressionLeaderboardManager::PreInitialize() {
    m_config.reset();
    m_positionRequest.Stop();
    m_isWaitingForLatestPosition = false;
    m_latestPositionRequestFailed = false;
    // A mode without a leaderboard is no fault: the leaderboard is then off.
    m_config = LoadConfigForMode<ProgressionLeaderboardConfig>("progressionLeaderboard", true);
    co_await NextFrame();
}

Routine ProgressionLeaderboardManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    // Parsed before the requests so that tier lookups have their data by the time an answer
    // arrives.
    m_leaderboardGlobalTierData = GlobalTierServerDataConfig::Parse(
        PlayFabManager::instance().FindTitleData(std::string(GlobalTierServerDataConfig::TITLE_DATA_KEY)));
    GetLeaderboardPosition(0);
    // Asked for even where this mode has no leaderboard of its own: the request depends on the
    // event schedule, not on m_config.
    RequestPlayerLeaderboardTier();
    m_initialized = true;
    co_await NextFrame();
}

Routine ProgressionLeaderboardManager::Reset(bool initialize) {
    co_await Reinitialize(initialize);
}

bool ProgressionLeaderboardManager::IsEnabled() const {
    return m_config && PrerequisiteHelper::CheckPrerequisites(m_config->prereqs);
}

// A missing prestige model counts as level 0, so an unlock level of 0 still passes. A player
// marked as a cheater stays locked at any level.
bool ProgressionLeaderboardManager::IsUnlocked() const {
    const auto prestige = PrestigeManager::instance().GetPrestigeModel();
    const int level = prestige ? prestige->prestigeLevel : 0;
    return level >= GetUnlockLevel() && !UserManager::instance().IsCheater();
}

// The activated event's name comes first, then the name of the active prestige level if asked for,
// then the configured one. The index flag matters for event names alone. Position requests, score
// updates and the answer handlers here pass true for both, so that they compare the same name;
// changing one of them alone would leave answers unmatched. An empty name means there is no
// leaderboard.
std::string ProgressionLeaderboardManager::GetLeaderboardName(bool getPrestigeOverride,
                                                              bool includeLeaderboardIndex) const {
    if (!m_config)
        return {};
    if (GameManager::CurrentMode() == GameMode::UserEvent)
        if (const auto& schedule = UserEventManager::instance().activatedSchedule())
            return schedule->GetProgressionLeaderboardName(includeLeaderboardIndex);
    if (getPrestigeOverride)
        if (const auto level = PrestigeManager::instance().activeLevelConfig();
            level && !level->leaderboardName.empty())
            return level->leaderboardName;
    return m_config->leaderboardName;
}

// Null until an around-player answer with the player's own positive row has come. The lookup does
// not create a model, so asking leaves no empty one behind.
ProgressionLeaderboardManager::Entry ProgressionLeaderboardManager::GetCurrentLeaderboardEntry() const {
    const auto model = LeaderboardManager::instance().GetLeaderboardModel(GetLeaderboardName(true, true));
    return model ? model->currentUserEntry : nullptr;
}

int ProgressionLeaderboardManager::GetCurrentPosition() const {
    const Entry entry = GetCurrentLeaderboardEntry();
    return entry ? entry->position : -1;
}

double ProgressionLeaderboardManager::GetCurrentScore() const {
    return GetScore(GetCurrentLeaderboardEntry());
}

// There are two ways to have no tier: 0 without a configuration, and -1 when the position is
// unknown or no tier holds it. Callers should test for 1 or more.
int ProgressionLeaderboardManager::GetCurrentTier() const {
    return m_config ? m_config->GetTier(GetCurrentPosition()) : 0;
}

int ProgressionLeaderboardManager::GetTier(int position) const {
    return m_config ? m_config->GetTier(position) : 0;
}

std::shared_ptr<ProgressionLeaderboardTierConfig> ProgressionLeaderboardManager::GetTierConfig(int tier) const {
    return m_config ? m_config->GetTierConfig(tier) : nullptr;
}

ProgressionLeaderboardTierConfigs ProgressionLeaderboardManager::GetTierConfigs() const {
    return m_config ? m_config->tiers : ProgressionLeaderboardTierConfigs();
}

int ProgressionLeaderboardManager::GetGlobalResultsCount() const {
    return m_config ? m_config->GetGlobalResultsCount() : DEFAULT_GLOBAL_RESULTS_COUNT;
}

std::string ProgressionLeaderboardManager::LocalizeDescription() const {
    if (!m_config)
        return {};
    // Leaves out the prestige override and the index, so the text key does not vary with them.
    return LocalizationManager::instance().GetPrefixedText("LeaderboardDescription_", GetLeaderboardName(false, false));
}

std::string ProgressionLeaderboardManager::LocalizeTierName(int tier) const {
    return m_config ? m_config->LocalizeTierName(tier) : std::string();
}

Sprite ProgressionLeaderboardManager::LoadTierIcon(int tier) const {
    return m_config ? m_config->LoadTierIcon(tier) : Sprite();
}

std::shared_ptr<ProgressionLeaderboardConfig>
ProgressionLeaderboardManager::GetProgressionLeaderboardConfig(const std::string& templateName) const {
    if (templateName.empty())
        return nullptr;
    const auto eventTemplate = UserEventManager::instance().GetTemplateConfig(templateName);
    return eventTemplate ? eventTemplate->GetConfig<ProgressionLeaderboardConfig>(eventTemplate->progressionLeaderboard)
                         : nullptr;
}

int ProgressionLeaderboardManager::GetLastPosition() const {
    return UserManager::instance().GetCounter(std::string(LAST_POSITION_COUNTER_KEY));
}

void ProgressionLeaderboardManager::SetLastPosition(int position) {
    UserManager::instance().SetCounter(std::string(LAST_POSITION_COUNTER_KEY), position);
}

// A given schedule decides the class alone: if it names no score type the result is null, without
// falling back to the mode's configuration. An unknown class gives null as well, which passes
// through the cast below unharmed.
std::shared_ptr<BaseLeaderboardScore>
ProgressionLeaderboardManager::CreateLeaderboardScore(const Schedule& scheduleConfig) const {
    const std::string scoreType = scheduleConfig ? scheduleConfig->GetProgressionLeaderboardScoreType()
                                  : m_config     ? m_config->scoreType
                                                 : std::string();
    if (scoreType.empty())
        return nullptr;
    std::shared_ptr<BaseLeaderboardScore> score = LeaderboardManager::CreateLeaderboardScore(scoreType);
    if (auto* eventScore = dynamic_cast<EventProgressionLeaderboardScore*>(score.get())) {
        eventScore->scheduleConfig = scheduleConfig;
        if (!eventScore->scheduleConfig && GameManager::CurrentMode() == GameMode::UserEvent)
            eventScore->scheduleConfig = UserEventManager::instance().activatedSchedule();
        // Without a schedule the score counts as uninitialized, so Encrypt leaves encryptedValue
        // at 0. Decrypt still works, as reading the time back needs only TIME_BUFFER.
        if (!eventScore->scheduleConfig)
            Log::Warning("Unable to populate event schedule for EventProgressionLeaderboardScore.");
    }
    return score;
}

// For an event that started an hour ago, 250 tokens give 250 * 10000000 + 2588400 = 2502588400. No
// value comes back when there is no score class, which callers must tell apart from a score of 0.
std::optional<double> ProgressionLeaderboardManager::EncryptScore(double newMaxScore,
                                                                  const Schedule& scheduleConfig) const {
    const auto score = CreateLeaderboardScore(scheduleConfig);
    if (!score)
        return std::nullopt;
    score->decryptedValues.push_back(newMaxScore);
    score->Encrypt();
    return score->encryptedValue;
}

// A score of 0 or less leaves the values empty, so GetDecryptedValue then answers 0.
std::shared_ptr<BaseLeaderboardScore>
ProgressionLeaderboardManager::DecryptScore(double encryptedScore, const Schedule& scheduleConfig) const {
    auto score = CreateLeaderboardScore(scheduleConfig);
    if (score) {
        score->encryptedValue = encryptedScore;
        score->Decrypt();
    }
    return score;
}

// The value of a progression score still carries its tie-break as a fraction: 2502588400 reads as
// 250.25884, so callers that need the whole amount must drop the fraction.
double ProgressionLeaderboardManager::GetScore(const std::shared_ptr<const LeaderboardEntryModel>& entry) const {
    const auto score = entry ? DecryptScore(entry->score) : nullptr;
    return score ? score->GetDecryptedValue(0) : 0;
}

// Reads the second value, in seconds: 2502588400 gives 3600 for an event score. Kinds that unpack
// a single value give 0.
double
ProgressionLeaderboardManager::GetCompletionTime(const std::shared_ptr<const LeaderboardEntryModel>& entry) const {
    const auto score = entry ? DecryptScore(entry->score) : nullptr;
    return score ? score->GetDecryptedValue(1) : 0;
}

// The test stands before the assignment so that m_positionRequest keeps naming the routine under
// way, which is the one PreInitialize and OnDestroy have to stop.
void ProgressionLeaderboardManager::GetLeaderboardPosition(float delay) {
    if (!IsEnabledAndUnlocked() || m_isWaitingForLatestPosition)
        return;
    m_positionRequest = StartRoutine(GetLeaderboardPositionInternal(delay));
}

Routine ProgressionLeaderboardManager::GetLeaderboardPositionInternal(float delay) {
    if (!IsEnabledAndUnlocked() || m_isWaitingForLatestPosition)
        co_return;
    const std::string name = GetLeaderboardName(true, true);
    const int count = GetAroundPlayerResultsCount();
    // Set before the delay, so the wait counts as part of the request and further calls during it
    // are dropped instead of starting a second one.
    m_isWaitingForLatestPosition = true;
    m_latestPositionRequestFailed = false;
    if (delay > 0)
        co_await Seconds(delay);
    const PlayFabManager& backend = PlayFabManager::instance();
    if (name.empty() || count < 1 || !backend.IsEnabled()) {
        // Nobody can answer such a request: the position stays as last heard.
        m_isWaitingForLatestPosition = false;
        co_return;
    }
    LeaderboardManager& client = LeaderboardManager::instance();
    client.QueueGetAroundPlayerLeaderboard(name, count);
    // The client announces answers only. Once nothing of the request is queued or on its way without an answer
    // having come, it has failed.
    while (m_isWaitingForLatestPosition) {
        co_await NextFrame();
        // The flag is tested again because the answer may have come during the frame. The pending
        // call is not tied to a name: one for another leaderboard merely puts off the verdict,
        // while the queue test covers the time before this request is sent.
        if (m_isWaitingForLatestPosition && !client.HasQueuedGetAroundPlayerLeaderboard(name) &&
            !backend.requests().getLeaderboardAroundPlayer.pending()) {
            m_isWaitingForLatestPosition = false;
            m_latestPositionRequestFailed = true;
        }
    }
}

// Needs both the schedule's own flag and the server's tier data; without the data no tier could be
// worked out.
bool ProgressionLeaderboardManager::IsEventScheduleLeaderboardTiered(const std::string& eventSchedule) const {
    if (eventSchedule.empty() || !m_leaderboardGlobalTierData)
        return false;
    const auto schedule = UserEventManager::instance().GetScheduleConfig(eventSchedule);
    return schedule && schedule->useLeaderboardTiers;
}

int ProgressionLeaderboardManager::GetLeaderboardTopTierIndex() const {
    return m_leaderboardGlobalTierData ? m_leaderboardGlobalTierData->GetTopTierIndex() : -1;
}

std::shared_ptr<GlobalTierEntryServerDataConfig>
ProgressionLeaderboardManager::GetLeaderboardTierConfig(int tierIndex) const {
    return m_leaderboardGlobalTierData ? m_leaderboardGlobalTierData->GetTierConfig(tierIndex) : nullptr;
}

// The fallback is 0, itself a valid global tier number, unlike the -1 that
// GetLeaderboardTopTierIndex gives without data.
int ProgressionLeaderboardManager::GetLeaderboardTierForRank(int rank, int size) const {
    return m_leaderboardGlobalTierData ? m_leaderboardGlobalTierData->GetTierIndex(rank, size) : 0;
}

std::optional<std::string> ProgressionLeaderboardManager::GetLeaderboardTopTierBucketId() const {
    return m_config ? std::optional(m_config->topTierBucketId) : std::nullopt;
}

std::optional<std::string>
ProgressionLeaderboardManager::GetTieredLeaderboardNameKey(const std::string& leaderboardName, int tier) const {
    // The model reports -1 until the server has told the tier, and there is no tiered name to
    // build from that.
    if (tier == -1)
        return std::nullopt;
    return GlobalTierServerDataConfig::GetTierStatisticName(leaderboardName, tier, GetLeaderboardTopTierIndex(),
                                                            GetLeaderboardTopTierBucketId().value_or(""));
}

// The remembered name is cleared first, so a call that ends early leaves no earlier name for
// ClearUseShortLeaderboardOverride to match.
void ProgressionLeaderboardManager::RequestPlayerLeaderboardTier() {
    m_overridenLeaderboardName.clear();
    const auto schedule = ProgressionLeaderboardHelper::GetUserEventScheduleConfigForTierRequest();
    if (!schedule)
        return;
    m_overridenLeaderboardName = schedule->GetProgressionLeaderboardName(true);
    if (m_overridenLeaderboardName.empty())
        return;
    // The event's own client configuration says how its leaderboard is served, also when it is asked for from the
    // main game.
    bool useShortLeaderboard = false;
    if (const auto eventTemplate = UserEventManager::instance().GetTemplateConfig(schedule->templateName))
        if (const auto config = eventTemplate->GetConfig<LeaderboardConfig>(eventTemplate->leaderboard))
            useShortLeaderboard = config->useShortLeaderboard;
    LeaderboardManager& client = LeaderboardManager::instance();
    // Set before the request is queued, so that it is in place whenever the queue gets round to
    // sending.
    client.SetUseShortLeaderboardOverride(m_overridenLeaderboardName, useShortLeaderboard);
    client.QueueGetPlayerLeaderboardTier(m_overridenLeaderboardName);
}

// Answers for names other than the last one requested are ignored. Forgetting the name afterwards
// makes a second answer for it do nothing.
void ProgressionLeaderboardManager::ClearUseShortLeaderboardOverride(const std::string& overriddenLeaderboardName) {
    if (overriddenLeaderboardName.empty() || overriddenLeaderboardName != m_overridenLeaderboardName)
        return;
    LeaderboardManager::instance().ClearUseShortLeaderboardOverride(overriddenLeaderboardName);
    m_overridenLeaderboardName.clear();
}

void ProgressionLeaderboardManager::OnResourceAmountModified(const std::string& resourceName, double) {
    if (resourceName != LEADERBOARD_TOKEN || !IsEnabledAndUnlocked())
        return;
    // Taken before the new score is handed in, so the counter holds the place the player had
    // before this change. Without a known entry it keeps its earlier value.
    if (const Entry entry = GetCurrentLeaderboardEntry())
        SetLastPosition(entry->position);
    const std::string name = GetLeaderboardName(true, true);
    // The score is built from the full amount now held, not from the change the event reports, so
    // repeated events do not add up.
    const std::optional<double> score =
        EncryptScore(ResourceManager::instance().GetResourceAmount(std::string(LEADERBOARD_TOKEN)));
    if (!name.empty() && score)
        LeaderboardManager::instance().UpdateLeaderboard(name, *score);
}

// The batch may hold statistics of other features, so nothing happens unless this leaderboard's
// name is in it.
void ProgressionLeaderboardManager::OnUpdateLeaderboardsSuccess(const std::vector<std::string>& leaderboardNames) {
    const std::string name = GetLeaderboardName(true, true);
    if (name.empty() || std::ranges::find(leaderboardNames, name) == leaderboardNames.end())
        return;
    // The configured wait passes before the position is asked for. If a request is already
    // waiting, this call is dropped.
    GetLeaderboardPosition(LeaderboardManager::instance().GetAfterUpdateWaitPeriod());
    // The standing in the league moves with the score: asked again with the place, so that the two agree.
    const auto schedule = ProgressionLeaderboardHelper::GetUserEventScheduleConfigForTierRequest();
    // In the main game the schedule found here can belong to another leaderboard, whose tier this
    // update did not touch.
    if (schedule && schedule->GetProgressionLeaderboardName(true) == name)
        RequestPlayerLeaderboardTier();
}

// Clearing the flag is what ends the loop in GetLeaderboardPositionInternal without marking a
// failure. Answers for other leaderboards leave it waiting.
void ProgressionLeaderboardManager::OnGetAroundPlayerLeaderboardSuccess(const std::string& leaderboardName) {
    if (leaderboardName == GetLeaderboardName(true, true))
        m_isWaitingForLatestPosition = false;
}
