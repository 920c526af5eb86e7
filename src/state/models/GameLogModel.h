#pragma once

#include "framework/BaseModel.h"

namespace GameLogType {

inline const std::string PREMIUM = "premium";
inline const std::string EVENT = "event";

} // namespace GameLogType

/// A line that travels with the save for the support team. The game never reads it back.
class GameLogModel : public BaseModel {
public:
    int ts = 0;
    std::string msg;
};
