#pragma once

struct UserConfig {
    /// The smallest change of the premium currency that is logged.
    int premiumGameLogMinDelta = 0;
    /// For the logs, 0 keeps all.
    int maxPremiumGameLogs = 0;
    int maxEventGameLogs = 0;
    int maxRealMoneyCacheData = 0;
};
