#pragma once

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "meta/expedition/ExpeditionConfig.h"
#include "state/models/ExpeditionModel.h"
#include "ui/cells/BaseCellLayout.h"

class Button;
class IShopItemConfig;
class Image;
class Label;

/// What a day cell shows. It has no id.
struct DayCellData : ICellData {
    std::shared_ptr<Day> day;
    std::shared_ptr<DayModel> dayModel;
    bool isCurrentDay = false;
    /// Missed, and one of the first of the course's buy-backs left.
    bool canBeBought = false;

    std::string GetId() const override { return {}; }
};

/// An opaque colour from 0xRRGGBB.
constexpr Color OpaqueColor(unsigned rgb) {
    return {float((rgb >> 16) & 0xFF) / 255, float((rgb >> 8) & 0xFF) / 255, float(rgb & 0xFF) / 255, 1};
}

/// One day of a course: its label, its reward and premium reward, and the buy-back of a missed day.
class DayCell : public BaseCell<DayCellData> {
public:
    void Populate(std::shared_ptr<DayCellData> cellData) override;
    void Refresh() override;
    void SetState(DayModel::State state);
    void SetCheckMarks();
    /// Shows the first reward of the item, or for a chest its card; nothing for an absent item or another kind.
    static void SetRewardButtons(const std::shared_ptr<IShopItemConfig>& item, Image* image, Label* text);

    void OnRewardClick();
    void OnPremiumRewardClick();
    void OnBuy();

    /// With the cell.
    Event<DayCell&> onRewardClaimedEvent;
    Event<DayCell&> onDayBoughtEvent;

    Color dayButtonColorBlocked = OpaqueColor(0xFFFFFF);
    Color dayBannerColorBlocked = OpaqueColor(0xFF8000);
    Color dayButtonColorClaimable = OpaqueColor(0x00FF00);
    Color dayBannerColorClaimable = OpaqueColor(0x00FF00);
    Color dayButtonColorClaimed = OpaqueColor(0x555555);
    Color dayBannerColorClaimed = OpaqueColor(0x555555);
    Color dayRewardColorClaimed = OpaqueColor(0x555555);
    Color dayRewardPremiumColorClaimed = OpaqueColor(0x555555);
    Color dayButtonColorMissed = OpaqueColor(0xFF0000);
    Color dayBannerColorMissed = OpaqueColor(0xFF0000);
    Color dayButtonColorCurrent = OpaqueColor(0xA0FF5B);
    Color dayBannerColorCurrent = OpaqueColor(0xFF0300);
    /// Today's cell while it can be claimed.
    Vec2 currentDaySize{0, 0};
    /// The size the cell was populated with.
    Vec2 normalSize{0, 0};

    Ref<Node> buyWithHardCurrency;
    Ref<Label> day;
    Ref<Label> rewardText;
    Ref<Label> premiumRewardText;
    Ref<Label> unlockPriceText;
    Ref<Image> rewardIcon;
    Ref<Image> premiumRewardIcon;
    Ref<Button> rewardButton;
    Ref<Button> premiumRewardButton;
    Ref<Image> dayBannerImage;
    Ref<Image> containerImage;
    Ref<Image> checkMark;
    Ref<Image> checkMarkPremium;
    Ref<Node> premiumRewardLockImage;

private:
    void SetColors(Color button, Color banner);
};

class DayCellLayout : public BaseCellLayout<DayCell> {};
