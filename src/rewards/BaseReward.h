#pragma once

#include "rewards/IReward.h"

class BaseReward : public IReward {
public:
    /// The message follows only a grant that succeeded.
    void Apply(int applicationCount = 1, bool displayMessage = false, Node* dooberOriginTransform = nullptr,
               int modifierIndex = 0) final;
    /// Whether its last `Apply` gave nothing. Configured rewards are shared, so ask right after applying.
    static bool WasRefused(const IReward& reward);
    int CompareTo(const IReward&) const override { return 0; }
    std::string GetId() const final { return {}; }
    bool IsIndeterminatedReward() const;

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
    /// The arguments of `Apply`.
    struct Application {
        int count;
        bool displayMessage;
        Node* dooberOriginTransform;
        int modifierIndex;
    };

    /// Changes the player's state. False when that was refused.
    virtual bool Grant(const Application&) { return true; }
    virtual void DisplayMessage();
    /// Gives `isSet`, and warns when it is false.
    bool Require(std::string_view field, bool isSet) const;

private:
    bool m_refused = false;
};
