/*
 * Plays the native side in memory: notifications go into a list, the game centre is a flag, and
 * the calls that act are also appended to the journal. The achievement calls leave nothing but
 * their journal line.
 */
#include "platform/device/LocalAndroidActivity.h"

LocalAndroidActivity::LocalAndroidActivity(const std::filesystem::path& folder, const Clock& clock)
    : m_folder(folder), m_journal(folder / "activity.jsonl", clock) {}

std::int64_t LocalAndroidActivity::GetTotalBytesAvailable() const {
    // The optional is tested, not its number, so a set 0 is reported as a full disk.
    if (bytesAvailable)
        return *bytesAvailable;
    // With an error code `space` does not throw, and a folder that cannot be queried counts as
    // having 0 bytes free.
    std::error_code error;
    const auto space = std::filesystem::space(m_folder, error);
    return error ? 0 : static_cast<std::int64_t>(space.available);
}

void LocalAndroidActivity::ScheduleLocalNotification(const std::string& message, int delaySeconds) {
    // No timer runs: the entry stays, with its delay as given, until the list is cleared.
    m_notifications.push_back({message, delaySeconds});
    m_journal.Append("ScheduleLocalNotification", Json::MakeObject({{"message", message}, {"delay", delaySeconds}}));
}

void LocalAndroidActivity::ClearAllLocalNotifications() {
    m_notifications.clear();
    m_journal.Append("ClearAllLocalNotifications");
}

void LocalAndroidActivity::AuthenticateGCUser() {
    // The connection holds as soon as the call returns; there is no answer to wait for.
    m_connected = true;
    m_journal.Append("AuthenticateGCUser");
}

void LocalAndroidActivity::PresentGameCenterLogin() {
    m_connected = true;
    m_journal.Append("PresentGameCenterLogin");
}

void LocalAndroidActivity::SignOutOfGameCenter() {
    m_connected = false;
    m_journal.Append("SignOutOfGameCenter");
}

void LocalAndroidActivity::ShowAchievements() {
    m_journal.Append("ShowAchievements");
}

void LocalAndroidActivity::UnlockAchievement(const std::string& achievementId) {
    m_journal.Append("UnlockAchievement", achievementId);
}
