#pragma once

#include "framework/BaseModel.h"

/// The highest tiers of a trophy or quest that were achieved and claimed; 0 is none.
class BaseTrophyModel : public BaseModel {
public:
    int achievedTier = 0;
    int claimedTier = 0;
};

// A quest remembers what it was given for.

class InvestmentQuestTrophyModel : public BaseTrophyModel {
public:
    std::string investmentName;
};

class ResourceQuestTrophyModel : public BaseTrophyModel {
public:
    std::string resourceName;
};

class WorkerQuestTrophyModel : public BaseTrophyModel {
public:
    std::string workerName;
};
