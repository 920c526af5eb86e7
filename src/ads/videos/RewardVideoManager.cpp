/*
 * Indexes the configured reward videos by name, decides whether one can be shown, plays it and
 * pays for it. PreInitialize must have loaded the configuration and Initialize must have run
 * before CanDisplayRewardVideo can agree. TryDisplayRewardVideo then stores the video and the
 * caller's callback and hands over to the ad platform, whose completion event brings control back
 * to RewardVideoViewComplete. The stored video doubles as the lock that refuses a second one, and
 * is released there before rewards and callback.
 */
#include "ads/videos/RewardVideoManager.h"

#include "ads/platform/AdPlatformManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/game/GameManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/time/TimeManager.h"
#include "rewards/IReward.h"
#include "rewards/transactions/Transaction.h"
#include "services/session/SessionManager.h"
#include "services/session/SessionPrerequisites.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/prerequisites/TimerPrerequisites.h"
#include "state/user/UserManager.h"

DESCRIBE(RewardVideoConfig, void, name, prereqs, rewards);
DESCRIBE(RewardVideosConfig, void, prereqs, rewardVideos);
DESCRIBE_MANAGER(RewardVideoManager);

namespace {

/// Whether the current mode has a configuration of its own: the main game, or a live event that is activated.
bool ModeHasConfig() {
    const GameModeRecord& record = GameModeRecord::current();
    // A UserEvent record without an activated event gives false, for example, as does any mode
    // other than these two.
    return record.gameMode == GameMode::Default || (record.gameMode == GameMode::UserEvent && record.hasActivatedEvent);
}

} // namespace

void RewardVideoManager::OnCreate() {
    Listen(AdPlatformManager::rewardVideoViewCompleteEvent, &RewardVideoManager::RewardVideoViewComplete);
}

Routine RewardVideoManager::PreInitialize() {
    // Emptied on each load because the loop below only adds or replaces: a name gone from the new
    // configuration would otherwise stay available.
    m_rewardVideoConfigsByName.clear();
    // In a mode without a configuration of its own the one before stays, after the helper's warning.
    const bool supported = ModeHasConfig();
    std::shared_ptr<RewardVideosConfig> loaded = LoadConfigForMode<RewardVideosConfig>("rewardVideos");
    if (supported) {
        m_config = std::move(loaded);
        // Changes only together with m_config. After a load in Default, a switch to a UserEvent
        // without an activated event keeps both, so the videos still pay into Default.
        m_configMode = GameModeRecord::current().gameMode;
    }
    if (!m_config) {
        Log::Warning("Unable to load reward videos config.");
        co_return StopAllRoutines();
    }
    // Null entries are skipped, and of two videos with the same name the later one wins.
    for (const Config& video : m_config->rewardVideos)
        if (video)
            m_rewardVideoConfigsByName[video->name] = video;
    co_return;
}

Routine RewardVideoManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    m_initialized = true;
    co_return;
}

Routine RewardVideoManager::Reset(bool initialize) {
    co_await Reinitialize(initialize);
}

RewardVideoManager::Config RewardVideoManager::GetRewardVideoConfig(const std::string& name) const {
    if (name.empty())
        return nullptr;
    const Config* video = Lookup(m_rewardVideoConfigsByName, name);
    // The returned pointer shares ownership, so a video that is playing outlives a reload that
    // clears the map.
    return video ? *video : nullptr;
}

const Prerequisites* RewardVideoManager::GetPrerequisites() const {
    // Points into the loaded configuration, so it must not be kept across a load that replaces it.
    return m_config ? &m_config->prereqs : nullptr;
}

bool RewardVideoManager::CanDisplayRewardVideo(const std::string& name) const {
    if (!m_initialized || !GameManager::IsReady())
        return false;
    if (m_config && !PrerequisiteHelper::CheckPrerequisites(m_config->prereqs))
        return false;
    const Config video = GetRewardVideoConfig(name);
    return video && PrerequisiteHelper::CheckPrerequisites(video->prereqs) &&
           AdPlatformManager::IsRewardVideoAvailable();
}

bool RewardVideoManager::TryDisplayRewardVideo(const std::string& name, Callback callback,
                                               const std::string& placementName) {
    if (m_rewardVideoInProgress) {
        Log::Warning("Unable to display reward video; already playing {}", m_rewardVideoInProgress->name);
        return false;
    }
    if (name.empty()) {
        Log::Warning("Unable to display reward video; reward video name is null.");
        return false;
    }
    if (!CanDisplayRewardVideo(name))
        return false;
    // Both are stored before the platform is called, so that even a view reported at once finds
    // its video and callback.
    m_rewardVideoInProgress = GetRewardVideoConfig(name);
    m_rewardVideoViewCompleteCallback = std::move(callback);
    AdPlatformManager::instance().PlayRewardVideo(name, "", name, placementName);
    return true;
}

void RewardVideoManager::RewardVideoViewComplete(const std::string& name, bool success) {
    // Taken first, so that a callback may start the next video.
    const Config video = std::exchange(m_rewardVideoInProgress, nullptr);
    const Callback callback = std::exchange(m_rewardVideoViewCompleteCallback, nullptr);
    // Only the video that was started can have been watched: a word about another one grants nothing.
    const bool watched = success && video && video->name == name;
    // With "A" started, a report of "B" as a success leaves watched false: nothing is granted and
    // the callback hears false. The recorded step holds its own pointer to the video, since the
    // member has already been cleared.
    if (watched)
        Transaction("RewardVideo", m_configMode)
            .Record([this, video] { AdvanceCooldowns(*video); })
            .Grant(video->rewards, 1, true)
            .Record([] {
                UserManager::instance().SetTimer(std::string(GLOBAL_REWARD_VIDEO_SEEN_KEY),
                                                 TimeManager::instance().GetServerTime());
            })
            .Save(SavePolicy::Queued)
            .Execute();
    // Called after the transaction has been executed, so a caller that reads its state here, as
    // StackableAdsDialog does with the bonus time, does so after the grant.
    if (callback)
        callback(name, watched);
}

void RewardVideoManager::AdvanceCooldowns(const RewardVideoConfig& video) const {
    UserManager& users = UserManager::instance();
    for (const auto& condition : video.prereqs) {
        if (const auto* session = dynamic_cast<const SessionCounterPrerequisite*>(condition.get())) {
            SessionManager::instance().IncrementSessionCounter(session->key);
        } else if (const auto* interval = dynamic_cast<const IntervalCounterPrerequisite*>(condition.get())) {
            // The first view after a window has passed opens the next one.
            if (interval->IsExpired()) {
                users.SetTimer(interval->key, TimeManager::instance().GetServerTime());
                // This view is already the first of the new window. Three views, the first after
                // expiry and the others inside the window, leave the counter at 1, 2 and 3.
                users.SetCounter(interval->key, 1);
            } else {
                users.IncrementCounter(interval->key);
            }
        }
    }
}

void RewardVideoManager::GrantVideoRewards(const std::string& name) const {
    // An unknown name grants nothing. Unlike a watched view, this leaves the AnyRewardVideoSeen
    // timer alone.
    if (const Config video = GetRewardVideoConfig(name))
        Transaction("RewardVideo", m_configMode).Grant(video->rewards, 1, true).Save(SavePolicy::Queued).Execute();
}

std::string RewardVideoManager::LocalizeRewardVideoRewardAmount(const std::string& name) const {
    const Config video = GetRewardVideoConfig(name);
    // Only the first reward is looked at: if that entry is null the text is empty, even when
    // others follow.
    if (!video || video->rewards.empty() || !video->rewards.front())
        return {};
    return video->rewards.front()->LocalizeAmount(1);
}
