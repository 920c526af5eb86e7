#include "events/leaderboards/ProgressionLeaderboardManager.h"

#include "framework/managers/ManagerRegistry.h"

DESCRIBE_MANAGER(ProgressionLeaderboardManager);

void ProgressionLeaderboardManager::OnCreate() {}
void ProgressionLeaderboardManager::OnDestroy() {}

Routine ProgressionLeaderboardManager::PreInitialize() {
    m_config.reset();
    m_isWaitingForLatestPosition = false;
    co_await NextFrame();
}

Routine ProgressionLeaderboardManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    m_initialized = true;
    co_await NextFrame();
}

Routine ProgressionLeaderboardManager::Reset(bool initialize) {
    co_await Reinitialize(initialize);
}

bool ProgressionLeaderboardManager::IsEnabled() const {
    return false;
}
bool ProgressionLeaderboardManager::IsUnlocked() const {
    return false;
}
std::string ProgressionLeaderboardManager::GetLeaderboardName(bool, bool) const {
    return {};
}
ProgressionLeaderboardManager::Entry ProgressionLeaderboardManager::GetCurrentLeaderboardEntry() const {
    return {};
}
int ProgressionLeaderboardManager::GetCurrentPosition() const {
    return -1;
}
double ProgressionLeaderboardManager::GetCurrentScore() const {
    return 0;
}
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
    return m_config ? m_config->tiers : ProgressionLeaderboardTierConfigs{};
}
int ProgressionLeaderboardManager::GetGlobalResultsCount() const {
    return m_config ? m_config->GetGlobalResultsCount() : DEFAULT_GLOBAL_RESULTS_COUNT;
}
std::string ProgressionLeaderboardManager::LocalizeDescription() const {
    return {};
}
std::string ProgressionLeaderboardManager::LocalizeTierName(int tier) const {
    return m_config ? m_config->LocalizeTierName(tier) : std::string();
}
Sprite ProgressionLeaderboardManager::LoadTierIcon(int tier) const {
    return m_config ? m_config->LoadTierIcon(tier) : Sprite();
}
std::shared_ptr<ProgressionLeaderboardConfig>
ProgressionLeaderboardManager::GetProgressionLeaderboardConfig(const std::string&) const {
    return nullptr;
}
int ProgressionLeaderboardManager::GetLastPosition() const {
    return 0;
}
void ProgressionLeaderboardManager::SetLastPosition(int) {}
std::shared_ptr<BaseLeaderboardScore> ProgressionLeaderboardManager::CreateLeaderboardScore(const Schedule&) const {
    return nullptr;
}
std::optional<double> ProgressionLeaderboardManager::EncryptScore(double, const Schedule&) const {
    return std::nullopt;
}
std::shared_ptr<BaseLeaderboardScore> ProgressionLeaderboardManager::DecryptScore(double, const Schedule&) const {
    return nullptr;
}
double ProgressionLeaderboardManager::GetScore(const Entry&) const {
    return 0;
}
double ProgressionLeaderboardManager::GetCompletionTime(const Entry&) const {
    return 0;
}
void ProgressionLeaderboardManager::GetLeaderboardPosition(float delay) {
    StartRoutine(GetLeaderboardPositionInternal(delay));
}
Routine ProgressionLeaderboardManager::GetLeaderboardPositionInternal(float) {
    co_return;
}
bool ProgressionLeaderboardManager::IsEventScheduleLeaderboardTiered(const std::string&) const {
    return false;
}
int ProgressionLeaderboardManager::GetLeaderboardTopTierIndex() const {
    return m_leaderboardGlobalTierData ? m_leaderboardGlobalTierData->GetTopTierIndex() : -1;
}
std::shared_ptr<GlobalTierEntryServerDataConfig>
ProgressionLeaderboardManager::GetLeaderboardTierConfig(int tierIndex) const {
    return m_leaderboardGlobalTierData ? m_leaderboardGlobalTierData->GetTierConfig(tierIndex) : nullptr;
}
int ProgressionLeaderboardManager::GetLeaderboardTierForRank(int rank, int size) const {
    return m_leaderboardGlobalTierData ? m_leaderboardGlobalTierData->GetTierIndex(rank, size) : 0;
}
std::optional<std::string> ProgressionLeaderboardManager::GetLeaderboardTopTierBucketId() const {
    return m_config ? std::optional(m_config->topTierBucketId) : std::nullopt;
}
std::optional<std::string>
ProgressionLeaderboardManager::GetTieredLeaderboardNameKey(const std::string& leaderboardName, int tier) const {
    if (tier == -1)
        return std::nullopt;
    return GlobalTierServerDataConfig::GetTierStatisticName(leaderboardName, tier, GetLeaderboardTopTierIndex(),
                                                            GetLeaderboardTopTierBucketId().value_or("1"));
}
void ProgressionLeaderboardManager::RequestPlayerLeaderboardTier() {}
void ProgressionLeaderboardManager::ClearUseShortLeaderboardOverride(const std::string&) {}
void ProgressionLeaderboardManager::OnResourceAmountModified(const std::string&, double) {}
void ProgressionLeaderboardManager::OnUpdateLeaderboardsSuccess(const std::vector<std::string>&) {}
void ProgressionLeaderboardManager::OnGetAroundPlayerLeaderboardSuccess(const std::string&) {}
void ProgressionLeaderboardManager::OnGetAroundPlayerLeaderboardFailure(const std::string&) {}
