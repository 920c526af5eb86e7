/*
 * Holds what rewards have in common: applying them, copying them, and finding their icons, prefabs
 * and texts. Apply is the fixed frame around the virtual Grant, and packs the reward, its refusal
 * and its outcome into a RewardGrant. Subclasses change the behaviour through Grant,
 * DisplayMessage and the localization methods.
 */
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

RewardGrant BaseReward::Apply(int applicationCount, bool displayMessage, Node* dooberOriginTransform,
                              int modifierIndex) const {
    RewardGrant grant;
    grant.reward = Shared();
    // Grant may fill the outcome through the reference. Reward, refusal and outcome are all in
    // place before the message, which is given the whole grant.
    grant.refused = !Grant({applicationCount, displayMessage, dooberOriginTransform, modifierIndex}, grant.outcome);
    if (displayMessage)
        grant.DisplayMessage();
    return grant;
}

std::shared_ptr<IReward> BaseReward::Shared() const {
    // The lists of rewards hold them as they are read; a grant hands its reward on in such a list.
    if (auto shared = weak_from_this().lock())
        return std::const_pointer_cast<IReward>(std::move(shared));
    return Clone();
}

std::shared_ptr<IReward> BaseReward::Clone() const {
    // Built on an empty owner, this pointer refers to the reward without owning it, so its end
    // deletes nothing. It only serves to hand the object to DeepCopy.
    const std::shared_ptr<IReward> unowned(std::shared_ptr<IReward>(), const_cast<BaseReward*>(this));
    return DeepCopy(unowned);
}

bool BaseReward::IsIndeterminatedReward() const {
    return Is<BaseIndeterminateReward>();
}

Sprite BaseReward::GetIcon() const {
    // An empty name means no icon, and nothing is looked up.
    return icon.empty() ? nullptr : SpriteManager::instance().LoadPrefixedSprite("RewardIcon_", icon);
}

Template BaseReward::GetPrefab() const {
    return prefab.empty() ? Template() : PrefabManager::instance().GetPrefab(prefab);
}

std::string BaseReward::LocalizeRarity() const {
    const RewardRarity rarity = GetRarity();
    // Rewards without a rarity, the default, give an empty text and no colour tag.
    if (rarity == RewardRarity::None)
        return {};
    return fmt::format("<color=#{}>{}</color>", ColorUtil::ColorToHex(RewardHelper::GetRarityColor(rarity)),
                       LocalizationManager::instance().GetPrefixedText("RewardRarity_", EnumName(rarity)));
}

std::string BaseReward::GetLocalizationKey() const {
    // A reward without its own key is described under its class name, so rewards of one class
    // share a text unless they set a key.
    return localizationKey.empty() ? className() : localizationKey;
}

std::string BaseReward::Localize(int applicationCount) const {
    return LocalizationManager::instance().GetPrefixedText("RewardDescription_", GetLocalizationKey(),
                                                           GetLocalizationReplacements(applicationCount));
}

void BaseReward::DisplayMessage(const RewardGrant&) const {
    // Without a message key the grant stays silent.
    if (!messageKey.empty())
        DialogHelper::DisplayNarratorAlertDialog(LocalizationManager::instance().GetText(messageKey),
                                                 CommonNarrator::SAFFRON_NEUTRAL);
}

bool BaseReward::Require(std::string_view field, bool isSet) const {
    if (!isSet)
        Log::Warning("Cannot apply {}; \"{}\" field is not set.", className(), field);
    // Passing the condition back lets a Grant check and warn in one expression, and return false
    // when a field is missing.
    return isSet;
}
