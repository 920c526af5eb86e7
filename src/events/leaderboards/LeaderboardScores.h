#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Object.h"

struct UserEventScheduleConfig;

/// Packs what a leaderboard ranks by into the one statistic the server holds, and reads it back. The plain kind
/// sends the first value as it is.
class BaseLeaderboardScore : public Object {
public:
    /// The readable values: the primary score first; for progression scores the completion time in seconds next.
    std::vector<double> decryptedValues;
    /// The statistic as sent and as read back.
    double encryptedValue = 0;

    virtual void Encrypt();
    virtual void Decrypt();
    /// 0 past the end of the values.
    double GetDecryptedValue(std::size_t index) const;
};

/// The primary score above the low seven digits, and a tie-break below them that favours the earlier result.
class ProgressionLeaderboardScore : public BaseLeaderboardScore {
public:
    static constexpr double PRIMARY_SCORE_BUFF = 10000000;
    static constexpr double MAX_SECONDARY_SCORE = PRIMARY_SCORE_BUFF - 1;

    void Encrypt() override;
    void Decrypt() override;
    virtual bool IsInitialized() const { return true; }
    virtual double CalculateSecondaryScore() const = 0;
    virtual double ConvertSecondaryScoreToCompletionTime(double secondaryScore) const = 0;
};

/// The tie-break is the seconds left of thirty days from the event's start.
class EventProgressionLeaderboardScore : public ProgressionLeaderboardScore {
public:
    static constexpr int TIME_BUFFER = 2592000;

    std::shared_ptr<const UserEventScheduleConfig> scheduleConfig;

    bool IsInitialized() const override { return scheduleConfig != nullptr; }
    double CalculateSecondaryScore() const override;
    double ConvertSecondaryScoreToCompletionTime(double secondaryScore) const override;
};

/// The tie-break is the minutes left to a fixed end date.
class SoftWallProgressionLeaderboardScore : public ProgressionLeaderboardScore {
public:
    static constexpr int START_TIME = 1546300800;
    static constexpr int END_TIME = 1735714800;
    static constexpr int SECONDARY_SCORE_SECONDS_PER_POINT = 60;

    double CalculateSecondaryScore() const override;
    double ConvertSecondaryScoreToCompletionTime(double secondaryScore) const override;
};

/// The statistic is the amount itself.
class EventResourceLeaderboardScore : public BaseLeaderboardScore {
public:
    void Encrypt() override;
    void Decrypt() override;
    virtual bool IsInitialized() const { return true; }
};
