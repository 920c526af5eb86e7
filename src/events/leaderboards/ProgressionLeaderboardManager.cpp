#include "events/leaderboards/ProgressionLeaderboardManager.h"

#include "framework/managers/ManagerRegistry.h"

DESCRIBE_MANAGER(ProgressionLeaderboardManager);
