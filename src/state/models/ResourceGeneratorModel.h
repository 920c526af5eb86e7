#pragma once

#include "framework/BaseModel.h"

class ResourceGeneratorModel : public BaseModel {
public:
    /// The seconds gathered towards the next grant.
    float generatorTime = 0;
};
