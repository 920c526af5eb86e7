#pragma once

#include <memory>

#include "framework/BaseBehaviour.h"

class IconAndLabelBehaviour;
struct PackRollRewardConfig;

/// A crate's featured roll: what it gives and how often.
class ShopPackRollRewardUIContainer : public BaseBehaviour {
public:
    void Populate(std::shared_ptr<PackRollRewardConfig> roll);

    Ref<IconAndLabelBehaviour> iconAndLabel;
    std::shared_ptr<PackRollRewardConfig> packRollRewardConfig;
};
