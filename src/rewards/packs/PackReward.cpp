#include "rewards/packs/PackReward.h"

#include "engine/reflect/Describe.h"
#include "framework/util/StringUtil.h"
#include "rewards/RewardAmounts.h"
#include "rewards/views/RewardsNarratorDialog.h"

DESCRIBE(PackReward, BaseReward, reward, count);

void PackReward::Apply(int applicationCount, bool displayMessage, Node* dooberOriginTransform, int modifierIndex) {
    if (!Require("reward", reward != nullptr) || !Require("count", count > 0))
        return;
    reward->Apply(RewardAmounts::Product(applicationCount, count), false, dooberOriginTransform, modifierIndex);
    BaseReward::Apply(applicationCount, displayMessage);
}

void PackReward::DisplayMessage() {
    DialogHelper::DisplayPurchaseCompleteDialog({std::make_shared<PackReward>(*this)});
}

std::string PackReward::LocalizeAmount(int applicationCount) const {
    return StringUtil::FormatInt(RewardAmounts::Product(applicationCount, count));
}

StringMap<std::string> PackReward::GetLocalizationReplacements(int applicationCount) const {
    return {{"reward", LocalizeName()}, {"count", LocalizeAmount(applicationCount)}};
}

std::string PackReward::Summarize() const {
    return fmt::format("+{} {}", count, reward ? reward->Summarize() : "");
}

int PackReward::GetLimit() const {
    return limited() ? limited()->GetLimit() : INT_MAX;
}

int PackReward::GetCurrentCount() const {
    return limited() ? limited()->GetCurrentCount() : 0;
}

bool PackReward::IsWithinLimit(int applicationCount) const {
    return GetLimit() >= GetCurrentCount() + int64_t{applicationCount} * count;
}
