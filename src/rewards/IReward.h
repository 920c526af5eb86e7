#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Collections.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Object.h"
#include "framework/ICellData.h"
#include "rewards/RewardGrant.h"

class Node;
class Template;

enum class RewardRarity { None, Common, Rare, Epic, Legendary };
DESCRIBE_ENUM(RewardRarity, None, Common, Rare, Epic, Legendary);

/// Something that the player can be granted. A kind is a class under `BaseReward` with a member table. A reward is
/// configuration: granting it changes the player's state and answers what it gave, and writes nothing into the reward.
class IReward : public Object, public ICellData, public std::enable_shared_from_this<IReward> {
public:
    /// Grants the reward so many times; the caller saves. `modifierIndex` picks the odds of the loot tables it rolls.
    virtual RewardGrant Apply(int applicationCount = 1, bool displayMessage = false,
                              Node* dooberOriginTransform = nullptr, int modifierIndex = 0) const = 0;
    /// Below 0 when this one is listed first; 0 for a kind that it does not know, so no strict order.
    virtual int CompareTo(const IReward& other) const = 0;

    virtual Sprite GetIcon() const = 0;
    virtual Template GetPrefab() const = 0;
    virtual RewardRarity GetRarity() const = 0;
    virtual bool IsNew() const = 0;

    virtual std::string LocalizeAmount(int applicationCount = 1) const = 0;
    virtual std::string LocalizeName() const = 0;
    virtual std::string LocalizeType() const = 0;
    virtual std::string LocalizeInfo() const = 0;
    virtual std::string LocalizeRarity() const = 0;
    virtual std::string GetLocalizationKey() const = 0;
    virtual StringMap<std::string> GetLocalizationReplacements(int applicationCount) const = 0;
    /// The full description.
    virtual std::string Localize(int applicationCount = 1) const = 0;
    /// A short plain text for analytics. What a grant gave: `RewardGrant::Summarize`.
    virtual std::string Summarize() const = 0;

    virtual void SetIsInAppPurchase(bool value) = 0;
};
