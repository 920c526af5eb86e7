#pragma once

#include <memory>

#include "framework/BaseModel.h"

class InvestmentModel : public BaseModel {
public:
    std::shared_ptr<InvestmentModel> Clone() const { return std::make_shared<InvestmentModel>(*this); }

    /// Above 0 once the investment is unlocked.
    int level = 0;
    double storage = 0;
    /// Seconds of production done in the current cycle.
    double progress = 0;
    bool automated = false;
};
