#pragma once

#include "events/UserEventScheduleConfig.h"
#include "events/UserEventTemplateConfig.h"
#include "progression/trophies/views/TrophyTierCell.h"
#include "rewards/IReward.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/DialogHelper.h"

class Slider;

/// What an event that has ended brought. Nothing is set by default.
struct UserEventCompleteDialogOptions {
    std::string scheduleConfigName;
    /// 0 when the player has no entry.
    int leaderboardPosition = 0;
    /// From 1; -1 when no tier holds the position, 0 when no placement was computed.
    int leaderboardTier = 0;
    /// As they were granted.
    std::vector<std::shared_ptr<IReward>> leaderboardRewards;
    std::string convertedResourceName;
    double eventResourceAmount = 0;
    /// Already added to the main save.
    double convertedResourceAmount = 0;
};

/// The end of an event: its placement, its resource as it came into the main game, and its milestones.
class UserEventCompleteDialog : public BaseDialog {
public:
    using Options = UserEventCompleteDialogOptions;

    static constexpr const char* CONVERSION_UPSELL_TITLE_TEXT_KEY = "UserEventEnd_ResourceConversionUpsellTitle";
    static constexpr const char* CONVERSION_UPSELL_TITLE_COMPLETE_TEXT_KEY =
        "UserEventEnd_ResourceConversionUpsellTitleComplete";

    void Populate(std::shared_ptr<Options> options);

    Ref<Image> banner;
    std::vector<Sprite> leaderboardTierPlaques;
    Ref<Node> leaderboardPlaqueContainer;
    Ref<Image> leaderboardPlaque;
    Ref<Label> leaderboardPositionText;
    Ref<Label> leaderboardTitleText;
    Ref<Node> convertedResourcePanel;
    Ref<Image> eventResourceIcon;
    Ref<Label> eventResourceAmountText;
    Ref<Image> convertedResourceIcon;
    Ref<Label> convertedResourceAmountText;
    Ref<Label> convertedResourceUpsellAmountText;
    Ref<TrophyTierCellLayout> trophyTierCellLayout;
    Ref<Node> leaderboardRewardContainer;
    Ref<Image> leaderboardRewardIcon;
    Ref<Label> leaderboardRewardText;
    Ref<Node> conversionUpsellContainer;
    Ref<Slider> conversionUpsellSlider;
    Ref<Label> conversionUpsellAcceptButtonText;
    Ref<Image> conversionUpsellAcceptButtonIcon;
    Ref<Button> conversionUpsellButton;
    Ref<Label> conversionUpsellTitleText;

    std::shared_ptr<UserEventTemplateConfig> eventTemplateConfig;
    std::shared_ptr<UserEventScheduleConfig> eventScheduleConfig;

protected:
    void OnClosed() override;
    void OnDestroy() override;

private:
    /// The event's title, banner and trophies.
    void ShowEvent();
    /// The tier's plaque, the resources converted into the main game's, the placement's prize.
    void ShowPlaque(const Options& options);
    void ShowConversion(const Options& options);
    void ShowLeaderboardReward(const Options& options);
    std::shared_ptr<Options> m_options;
};
