/*
 * Shows one pack roll as an icon with a label, and hides itself when there is nothing to show.
 */
#include "shop/views/ShopPackRollRewardUIContainer.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "rewards/packs/PackRewards.h"
#include "ui/widgets/IconAndLabelBehaviour.h"

DESCRIBE(ShopPackRollRewardUIContainer, BaseBehaviour, iconAndLabel);

void ShopPackRollRewardUIContainer::Populate(std::shared_ptr<PackRollRewardConfig> roll) {
    // The roll is kept even when no label is bound, so the field reflects the last call.
    packRollRewardConfig = std::move(roll);
    if (!iconAndLabel)
        return;
    const PackRollRewardConfig* shown = packRollRewardConfig.get();
    const bool visible = shown && shown->rolls > 0 && shown->reward;
    // This also brings back a container that an earlier, empty roll had hidden.
    SetActive(visible);
    if (!visible)
        return;
    const std::string rewardText = shown->reward->Localize(shown->rolls);
    // Without a key, the reward supplies both icon and text. With one, both are looked up by that
    // key, and the reward's own text goes in as the "reward" argument.
    if (shown->localizationKey.empty()) {
        iconAndLabel->Populate(shown->reward->GetIcon(), rewardText);
        return;
    }
    iconAndLabel->Populate(SpriteManager::instance().LoadPrefixedSprite("PackRollReward_", shown->localizationKey),
                           LocalizationManager::instance().GetPrefixedText("PackRollReward_", shown->localizationKey,
                                                                           {{"reward", rewardText}}));
}
