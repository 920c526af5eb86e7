#include "rewards/views/RewardCell.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

DESCRIBE(RewardCell, BaseBehaviour, iconImage, descriptionText, showAmount);
DESCRIBE(RewardCellLayout, AnyCellLayout);

void RewardCell::Populate(std::shared_ptr<IReward> reward) {
    BaseCell::Populate(reward);
    SetSprite(iconImage, reward->GetIcon(), true);
    SetText(descriptionText, showAmount ? reward->LocalizeAmount() : reward->Localize(), true);
}
