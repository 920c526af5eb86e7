/*
 * Keeps what the game asked of the native side where it can be read back: the pending
 * notifications as a list, the game centre as a flag, and the acting calls in order in the
 * journal. The two public fields set what the version and storage queries answer, and a change
 * shows at the next query.
 */
#pragma once

#include "platform/Journal.h"
#include "platform/device/IAndroidActivity.h"

#include <optional>
#include <vector>

/// Records its calls in `activity.jsonl`. Free storage is that of the folder's file system.
class LocalAndroidActivity : public IAndroidActivity {
public:
    struct Notification {
        std::string message;
        // Counted from the moment of the call, and not reduced as time passes.
        int delaySeconds = 0;

        // Lets whole lists of notifications be compared by message and delay.
        bool operator==(const Notification&) const = default;
    };

    LocalAndroidActivity(const std::filesystem::path& folder, const Clock& clock);

    std::string GetPackageName() const override { return "org.thornkeep.game"; }
    std::string GetVersionName() const override { return versionName; }
    std::int64_t GetTotalBytesAvailable() const override;

    void ScheduleLocalNotification(const std::string& message, int delaySeconds) override;
    void ClearAllLocalNotifications() override;

    void AuthenticateGCUser() override;
    void PresentGameCenterLogin() override;
    void SignOutOfGameCenter() override;
    bool IsUserGCConnected() const override { return m_connected; }
    void ShowAchievements() override;
    void UnlockAchievement(const std::string& achievementId) override;

    /// What was scheduled since the last clearing.
    const std::vector<Notification>& notifications() const { return m_notifications; }
    const Journal& journal() const { return m_journal; }

    std::string versionName = "1.0.0";
    /// Reported in place of the real free storage.
    std::optional<std::int64_t> bytesAvailable;

private:
    // Holds the journal's file and also picks the file system whose free space is reported.
    std::filesystem::path m_folder;
    Journal m_journal;
    // Clearing empties this list but takes nothing out of the journal, which gets a further line
    // instead.
    std::vector<Notification> m_notifications;
    // Starts signed out. Either login call sets it, and signing out resets it.
    bool m_connected = false;
};
