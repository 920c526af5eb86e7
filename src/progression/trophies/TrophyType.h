/*
 * Names the trophy types by the strings that key the saved models, so changing one orphans stored
 * progress.
 */
#pragma once

#include <string>

namespace TrophyType {

inline const std::string TROPHY = "Trophy";
inline const std::string DAILY = "Daily";
inline const std::string USER_EVENT_ACHIEVEMENT = "UserEventAchievement";
inline const std::string USER_EVENT_PASS_ACHIEVEMENT = "UserEventPassAchievement";
inline const std::string QUEST = "Quest";

} // namespace TrophyType
