#pragma once

#include <memory>
#include <vector>

#include "framework/BaseModel.h"

class IReward;

class InboxItemModel : public BaseModel {
public:
    /// May be null.
    std::shared_ptr<IReward> reward;
    std::vector<std::string> tags;
    std::string customName;
    std::string customDescription;
    std::string prefab;
    int awardTimestamp = 0;
    int claimTimestamp = 0;
};
