#pragma once

#include <memory>

#include "framework/BaseModel.h"

/// A worker that the player has. One without a record has level 0 and no cards.
class WorkerModel : public BaseModel {
public:
    std::shared_ptr<WorkerModel> Clone() const { return std::make_shared<WorkerModel>(*this); }

    int level = 1;
    /// Held, and not yet spent on a level.
    int cards = 0;
};
