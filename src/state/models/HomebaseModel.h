#pragma once

#include <memory>
#include <vector>

#include "framework/BaseModel.h"

class HomebaseItemModel : public BaseModel {
public:
    std::string itemId;
};

class HomebaseSlotModel : public BaseModel {
public:
    std::string slotId;
    std::string itemId;
    /// Stored saves spell it so.
    bool fisrtClick = false;
};

class HomebaseModel : public BaseModel {
public:
    std::vector<std::shared_ptr<HomebaseItemModel>> items;
    std::vector<std::shared_ptr<HomebaseSlotModel>> slots;
};
