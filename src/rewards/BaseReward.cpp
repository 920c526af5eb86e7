#include "rewards/BaseReward.h"

#include "content/assets/PrefabManager.h"
#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/util/ColorUtil.h"
#include "rewards/BaseIndeterminateReward.h"
#include "rewards/RewardHelper.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/narrator/CommonNarrator.h"
#include "ui/narrator/NarratorConfirmDialog.h"

DESCRIBE(IReward, Object);
DESCRIBE(BaseReward, IReward, localizationKey, messageKey, isInAppPurchase, icon, prefab);

void BaseReward::Apply(int applicationCount, bool displayMessage, Node* dooberOriginTransform, int modifierIndex) {
    m_refused = !Grant({applicationCount, displayMessage, dooberOriginTransform, modifierIndex});
    if (displayMessage && !m_refused)
        DisplayMessage();
}

bool BaseReward::WasRefused(const IReward& reward) {
    const auto* base = reward.As<BaseReward>();
    return base && base->m_refused;
}

bool BaseReward::IsIndeterminatedReward() const {
    return Is<BaseIndeterminateReward>();
}

Sprite BaseReward::GetIcon() const {
    return icon.empty() ? nullptr : SpriteManager::instance().LoadPrefixedSprite("RewardIcon_", icon);
}

Template BaseReward::GetPrefab() const {
    return prefab.empty() ? Template() : PrefabManager::instance().GetPrefab(prefab);
}

std::string BaseReward::LocalizeRarity() const {
    const RewardRarity rarity = GetRarity();
    if (rarity == RewardRarity::None)
        return {};
    return fmt::format("<color=#{}>{}</color>", ColorUtil::ColorToHex(RewardHelper::GetRarityColor(rarity)),
                       LocalizationManager::instance().GetPrefixedText("RewardRarity_", EnumName(rarity)));
}

std::string BaseReward::GetLocalizationKey() const {
    return localizationKey.empty() ? className() : localizationKey;
}

std::string BaseReward::Localize(int applicationCount) const {
    return LocalizationManager::instance().GetPrefixedText("RewardDescription_", GetLocalizationKey(),
                                                           GetLocalizationReplacements(applicationCount));
}

void BaseReward::DisplayMessage() {
    if (!messageKey.empty())
        DialogHelper::DisplayNarratorAlertDialog(LocalizationManager::instance().GetText(messageKey),
                                                 CommonNarrator::SAFFRON_NEUTRAL);
}

bool BaseReward::Require(std::string_view field, bool isSet) const {
    if (!isSet)
        Log::Warning("Cannot apply {}; \"{}\" field is not set.", className(), field);
    return isSet;
}
