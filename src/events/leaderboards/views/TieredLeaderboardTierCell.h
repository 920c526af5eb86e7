#pragma once

#include <climits>

#include "rewards/IReward.h"
#include "ui/cells/BaseCellLayout.h"
#include "ui/cells/CellLayoutHolder.h"

class RewardCellLayout;
class Toggle;
class ToggleGroup;
struct TieredLeaderboardTierConfig;

/// One band of positions within a tier, with what it pays at the end of the event.
struct TieredLeaderboardSubTierCellData : ICellData {
    int minPosition = 0;
    /// `INT_MAX` for a band open at the bottom.
    int maxPosition = 0;
    Rewards rewards;

    std::string GetId() const override { return {}; }
};

class TieredLeaderboardSubTierCell : public BaseCell<TieredLeaderboardSubTierCellData> {
public:
    void Populate(std::shared_ptr<CellData> data) override;
    /// The text of the band's label.
    static std::string DescribePlacement(int minPosition, int maxPosition);

    Ref<RewardCellLayout> rewardCellLayout;
    Ref<Label> label;
};

class TieredLeaderboardSubTierCellLayout : public BaseCellLayout<TieredLeaderboardSubTierCell> {};

/// One global tier: its band of ranks or percentiles, its sub-tiers when opened, and the mark of the player's tier.
struct TieredLeaderboardTierCellData : ICellData {
    /// 0 is the lowest tier; the top tier is the last.
    int tierIndex = 0;
    int rangeMin = 0;
    int rangeMax = 0;
    bool rangeMinIsPercentage = false;
    bool rangeMaxIsPercentage = false;
    Ref<ToggleGroup> headerToggleGroup;
    Ref<ToggleGroup> playerIndicatorToggleGroup;
    Ref<ScrollView> scrollRect;
    std::shared_ptr<const TieredLeaderboardTierConfig> clientTierConfig;

    std::string GetId() const override { return std::to_string(tierIndex); }
};

class TieredLeaderboardTierCell : public BaseCell<TieredLeaderboardTierCellData> {
public:
    void Populate(std::shared_ptr<CellData> data) override;
    void OnHeaderToggleValueChanged(bool isOn);
    void OnPlayerIndicatorToggleValueChanged(bool isOn);
    void SetPlayerIndicatorActive(bool value);

    static constexpr std::string_view DEFAULT_TOP_WORDING = "Top {{percent}}";
    /// The band in words: "#1 - # 10", "#101 - Top 10%", "Top 11% - Top 100%", "#501+" or "#1", its percentages
    /// written as `language` writes them, each in `topWording` with its "{{percent}}" replaced.
    static std::string DescribeRange(const TieredLeaderboardTierCellData& data, std::string_view language = "English",
                                     std::string_view topWording = DEFAULT_TOP_WORDING);

    Ref<Label> label;
    Ref<Label> description;
    Ref<Image> background;
    Ref<Image> tierIcon;
    std::vector<Sprite> tierBackgroundSprites;
    std::vector<Sprite> tierIconSprites;
    Sprite defaultTierBackgroundSprite;
    Sprite defaultTierIconSprite;
    Ref<TieredLeaderboardSubTierCellLayout> subTierCellLayout;
    Ref<Toggle> headerToggle;
    Ref<Toggle> playerIndicatorToggle;
    Ref<Image> playerIndicatorImage;
    Ref<Node> playerIndicatorObject;
    Ref<Label> playerIndicatorText;

protected:
    void OnCreate() override;

    Ref<ScrollView> m_scrollRect;
};

class TieredLeaderboardTierCellLayout : public BaseCellLayout<TieredLeaderboardTierCell> {
public:
    Ref<ToggleGroup> headerCellToggleGroup;
    Ref<ToggleGroup> playerIndicatorToggleGroup;
    Ref<ScrollView> scrollRect;
};
