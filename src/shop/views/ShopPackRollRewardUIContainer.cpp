#include "shop/views/ShopPackRollRewardUIContainer.h"

#include "engine/scene/ViewBinding.h"
#include "rewards/packs/PackRewards.h"
#include "ui/widgets/IconAndLabelBehaviour.h"

DESCRIBE(ShopPackRollRewardUIContainer, BaseBehaviour, iconAndLabel);

void ShopPackRollRewardUIContainer::Populate(std::shared_ptr<PackRollRewardConfig> roll) {
    packRollRewardConfig = std::move(roll);
}
