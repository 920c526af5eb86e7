#pragma once

#include "engine/core/Collections.h"
#include "state/models/InvestmentModel.h"
#include "state/models/WorkerModel.h"

/// A perk of the event pass.
class PerkModel : public BaseModel {
public:
    std::string perkId;
    int timeStamp = 0;
    int stacks = 0;
};

/// What an investment and its workers were before the automation perk took them over.
class AutomationPerkModel : public BaseModel {
public:
    std::shared_ptr<InvestmentModel> investmentInfo;
    /// Null for a worker that the player did not have.
    StringMap<std::shared_ptr<WorkerModel>> workers;
    int timeStamp = 0;
    int remainingTime = 0;
};
