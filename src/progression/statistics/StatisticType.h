#pragma once

#include <string>

/// The scopes of a statistic, as objectives, quest actions and conditions name them.
namespace StatisticType {

inline const std::string PRESTIGE = "Prestige";
inline const std::string ASCEND = "Ascend";
inline const std::string ASCEND_MAX = "AscendMax";
inline const std::string CAREER = "Career";
inline const std::string CAREER_MAX = "CareerMax";
inline const std::string DAY = "Day";
inline const std::string EVENT_START = "EventStart";
inline const std::string EVENT_MAX = "EventMax";
inline const std::string CONTEXT = "Context";

} // namespace StatisticType
