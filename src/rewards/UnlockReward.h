#pragma once

#include "rewards/BaseReward.h"

/// A reward that starts or unlocks the one thing called `name`, once whatever the count, and shows no message: the
/// thing tells the player itself. It is named by the text `<name prefix><name>`, drawn by the sprite
/// `<icon prefix><name>`, and stands in texts as `{{<replacement>}}`.
class UnlockReward : public BaseReward {
public:
    Sprite GetIcon() const override;
    std::string LocalizeName() const override;
    StringMap<std::string> GetLocalizationReplacements(int applicationCount) const override;
    std::string Summarize() const override { return name; }

    std::string name;

protected:
    struct Keys {
        const char* namePrefix;
        const char* iconPrefix;
        const char* replacement;
    };
    explicit UnlockReward(Keys keys) : m_keys(keys) {}

private:
    void DisplayMessage(const RewardGrant&) const override {}

    Keys m_keys;
};
