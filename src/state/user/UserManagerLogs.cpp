/*
 * Writes time-stamped lines into the logs of a save, grouped by type, and shortens the premium and
 * event logs to their configured lengths. New lines go to the back, so the oldest stand in front,
 * and TrimGameLogs relies on that order.
 */
#include "framework/time/TimeManager.h"
#include "state/user/UserManager.h"

#include <cmath>

namespace {

std::shared_ptr<GameLogModel> LogLine(std::string message) {
    auto log = std::make_shared<GameLogModel>();
    log->ts = TimeManager::instance().GetServerTime();
    log->msg = std::move(message);
    return log;
}

} // namespace

StringMap<ModelList<GameLogModel>>* UserManager::GetGameLogs(GameMode gameMode) const {
    const auto user = GetUser(gameMode);
    return user ? &user->gameLogs : nullptr;
}

// Asking for an unknown type creates its empty list, so null means only that there is no save.
ModelList<GameLogModel>* UserManager::GetGameLogsByType(const std::string& logType, GameMode gameMode) {
    auto* logs = GetGameLogs(gameMode);
    return logs ? &(*logs)[logType] : nullptr;
}

void UserManager::AddGameLog(const std::string& logType, std::shared_ptr<GameLogModel> log, GameMode gameMode) {
    if (auto* logs = GetGameLogsByType(logType, gameMode))
        logs->push_back(std::move(log));
}

void UserManager::RemoveGameLog(const std::string& logType, std::shared_ptr<GameLogModel> log, GameMode gameMode) {
    // Compares pointers, not contents: pass the very object that was added.
    if (auto* logs = GetGameLogsByType(logType, gameMode))
        std::erase(*logs, log);
}

void UserManager::AddPremiumGameLog(double delta) {
    const UserConfig* config = GetConfig();
    // The size counts, not the sign: with a minimum of 10, -12 is logged and 9 is not. Without a
    // configuration the minimum is 1.
    if (std::abs(delta) >= (config ? config->premiumGameLogMinDelta : 1))
        AddGameLog(GameLogType::PREMIUM, LogLine(fmt::format("{} Premium", delta)), GameMode::Default);
    if (config)
        TrimGameLogs(GameLogType::PREMIUM, config->maxPremiumGameLogs);
}

void UserManager::AddEventGameLog(const std::string& eventName, const std::string& msg) {
    AddGameLog(GameLogType::EVENT, LogLine(eventName + ":" + msg), GameMode::Default);
    if (m_config)
        TrimGameLogs(GameLogType::EVENT, m_config->maxEventGameLogs);
}

void UserManager::TrimGameLogs(const std::string& logType, int maxLogs) {
    if (maxLogs <= 0)
        return;
    auto* logs = GetGameLogsByType(logType, GameMode::Default);
    // Drops from the front: 5 lines with a limit of 3 lose the first 2. The size check also keeps
    // the end of the range from falling before its beginning.
    if (logs && std::ssize(*logs) > maxLogs)
        logs->erase(logs->begin(), logs->end() - maxLogs);
}
