/*
 * Converts between the readable values of a result and the single number the server ranks by.
 * Encrypt reads decryptedValues and writes encryptedValue, and Decrypt goes the other way; input
 * they cannot use leaves the target as it was. The progression kinds share the packing here and
 * supply only how the tie-break is computed and turned back into a time.
 */
#include "events/leaderboards/LeaderboardScores.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Describe.h"
#include "events/UserEventScheduleConfig.h"
#include "framework/time/TimeManager.h"

// Created by the class name that a leaderboard's configuration gives.
DESCRIBE(BaseLeaderboardScore, Object);
DESCRIBE(ProgressionLeaderboardScore, BaseLeaderboardScore);
DESCRIBE(EventProgressionLeaderboardScore, ProgressionLeaderboardScore);
DESCRIBE(SoftWallProgressionLeaderboardScore, ProgressionLeaderboardScore);
DESCRIBE(EventResourceLeaderboardScore, BaseLeaderboardScore);

namespace {

int ServerTime() {
    return TimeManager::instance().GetServerTime();
}

} // namespace

void BaseLeaderboardScore::Encrypt() {
    if (!decryptedValues.empty())
        encryptedValue = decryptedValues.front();
}

void BaseLeaderboardScore::Decrypt() {
    if (encryptedValue > 0)
        decryptedValues = {encryptedValue};
}

double BaseLeaderboardScore::GetDecryptedValue(std::size_t index) const {
    return index < decryptedValues.size() ? decryptedValues[index] : 0;
}

// A primary of 250 with a tie-break of 2588400 packs into 2502588400. The clamp keeps the
// tie-break within seven digits, so it can neither spill into the primary nor take from it. Whole
// numbers up to 9999999 fit a float exactly.
void ProgressionLeaderboardScore::Encrypt() {
    if (decryptedValues.empty() || !IsInitialized())
        return;
    // The tie-break passes through a float, as the stored scores always have.
    const float secondary =
        std::clamp(static_cast<float>(CalculateSecondaryScore()), 0.0f, static_cast<float>(MAX_SECONDARY_SCORE));
    encryptedValue = decryptedValues.front() * PRIMARY_SCORE_BUFF + static_cast<double>(secondary);
}

void ProgressionLeaderboardScore::Decrypt() {
    if (encryptedValue <= 0)
        return;
    // The primary keeps the tie-break as its fraction: displays that round show the primary alone.
    decryptedValues = {encryptedValue / PRIMARY_SCORE_BUFF,
                       ConvertSecondaryScoreToCompletionTime(std::fmod(encryptedValue, PRIMARY_SCORE_BUFF))};
}

// One hour after the start this gives 2592000 - 3600 = 2588400, and converting back gives 3600
// seconds. Past thirty days it turns negative, which Encrypt clamps to 0. The sum is made in 64
// bits so that it cannot overflow an int.
double EventProgressionLeaderboardScore::CalculateSecondaryScore() const {
    if (!scheduleConfig)
        return 0;
    return static_cast<double>(static_cast<std::int64_t>(scheduleConfig->GetStartTimestamp()) + TIME_BUFFER -
                               ServerTime());
}

double EventProgressionLeaderboardScore::ConvertSecondaryScoreToCompletionTime(double secondaryScore) const {
    return TIME_BUFFER - secondaryScore;
}

double SoftWallProgressionLeaderboardScore::CalculateSecondaryScore() const {
    // Integer division truncates toward zero, so the minute in progress is dropped.
    return static_cast<double>((static_cast<std::int64_t>(END_TIME) - ServerTime()) /
                               SECONDARY_SCORE_SECONDS_PER_POINT);
}

// Gives seconds since START_TIME, to the minute: with 90 seconds left the tie-break is 1, which
// reads back as 60 seconds before END_TIME.
double SoftWallProgressionLeaderboardScore::ConvertSecondaryScoreToCompletionTime(double secondaryScore) const {
    return static_cast<double>(END_TIME - START_TIME) - SECONDARY_SCORE_SECONDS_PER_POINT * secondaryScore;
}

void EventResourceLeaderboardScore::Encrypt() {
    if (!decryptedValues.empty() && IsInitialized())
        encryptedValue = decryptedValues.front();
}

void EventResourceLeaderboardScore::Decrypt() {
    if (encryptedValue > 0)
        decryptedValues = {encryptedValue};
}
