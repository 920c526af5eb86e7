#pragma once

#include "rewards/IReward.h"

class BaseReward : public IReward {
public:
    /// The message follows only a grant that succeeded.
    RewardGrant Apply(int applicationCount = 1, bool displayMessage = false, Node* dooberOriginTransform = nullptr,
                      int modifierIndex = 0) const final;
    int CompareTo(const IReward&) const override { return 0; }
    std::string GetId() const final { return {}; }
    bool IsIndeterminatedReward() const;
    /// A deep copy, of the same class.
    std::shared_ptr<IReward> Clone() const;

    Sprite GetIcon() const override;
    Template GetPrefab() const override;
    RewardRarity GetRarity() const override { return RewardRarity::None; }
    bool IsNew() const override { return false; }

    std::string LocalizeAmount(int = 1) const override { return {}; }
    std::string LocalizeName() const override { return {}; }
    std::string LocalizeType() const override { return {}; }
    std::string LocalizeInfo() const override { return {}; }
    std::string LocalizeRarity() const override;
    std::string GetLocalizationKey() const override;
    StringMap<std::string> GetLocalizationReplacements(int) const override { return {}; }
    std::string Localize(int applicationCount = 1) const final;
    std::string Summarize() const override { return className(); }

    void SetIsInAppPurchase(bool value) override { isInAppPurchase = value; }

    /// Stands for the class name in the key of the description.
    std::string localizationKey;
    /// What a narrator says after the grant.
    std::string messageKey;
    bool isInAppPurchase = false;
    std::string icon;
    std::string prefab;

protected:
    friend class RewardGrant;

    /// The arguments of `Apply`.
    struct Application {
        int count;
        bool displayMessage;
        Node* dooberOriginTransform;
        int modifierIndex;
    };
    using Outcome = std::optional<RewardGrants>;

    /// Changes the player's state. False when that was refused. A reward decided as it is applied sets `outcome`.
    virtual bool Grant(const Application&, Outcome& /*outcome*/) const { return true; }
    virtual void DisplayMessage(const RewardGrant& grant) const;
    /// What a grant of it gave, for analytics.
    virtual std::string SummarizeGrant(const RewardGrant&) const { return Summarize(); }
    /// Gives `isSet`, and warns when it is false.
    bool Require(std::string_view field, bool isSet) const;

    /// For `TryCombine`: a deep copy of this reward, which keeps every field, with `add` (copy, other) adding the
    /// amounts of `other`. Null unless `other` is a `T` and `sameSubject` (other) holds.
    template <class T, class SameSubject, class Add>
    std::shared_ptr<IReward> Combine(const IReward& other, SameSubject sameSubject, Add add) const {
        const T* second = other.As<T>();
        if (!second || !sameSubject(*second))
            return nullptr;
        auto sum = std::static_pointer_cast<T>(Clone());
        add(*sum, *second);
        return sum;
    }

private:
    /// The shared reward itself, or a copy of one that nothing shares.
    std::shared_ptr<IReward> Shared() const;
};
