/*
 * Draws one global tier as a header that unfolds into its sub-tiers, each with a range of places
 * and its rewards. The tier cell turns the configured sub-tiers into cell data for its nested
 * layout, which starts hidden. The two toggles drive the rest: their change handlers, connected in
 * OnCreate, open the list and show the player's marker. The static Describe methods word the
 * ranges.
 */
#include "events/leaderboards/views/TieredLeaderboardTierCell.h"

#include <fmt/core.h>

#include "content/text/LocalizationManager.h"
#include "engine/core/Log.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "events/leaderboards/ProgressionLeaderboardConfig.h"
#include "framework/util/StringUtil.h"
#include "rewards/InboxReward.h"
#include "rewards/views/RewardCell.h"
#include "ui/widgets/UIUtil.h"

DESCRIBE(TieredLeaderboardSubTierCell, BaseBehaviour, rewardCellLayout, label);
DESCRIBE(TieredLeaderboardSubTierCellLayout, AnyCellLayout);
DESCRIBE(TieredLeaderboardTierCell, BaseBehaviour, label, description, background, tierIcon, tierBackgroundSprites,
         tierIconSprites, defaultTierBackgroundSprite, defaultTierIconSprite, subTierCellLayout, headerToggle,
         playerIndicatorToggle, playerIndicatorImage, playerIndicatorObject, playerIndicatorText);
DESCRIBE(TieredLeaderboardTierCellLayout, AnyCellLayout, headerCellToggleGroup, playerIndicatorToggleGroup, scrollRect);

namespace {

constexpr int OPEN_END = INT_MAX;
constexpr const char* TOP_PERCENT_KEY = "TierCell_TopPercent";
constexpr std::string_view PERCENT_PLACEHOLDER = "{{percent}}";

// The fallback also covers an empty slot inside the list, not only an index beyond it.
Sprite Pick(const std::vector<Sprite>& sprites, int index, const Sprite& fallback) {
    return index >= 0 && index < int(sprites.size()) && sprites[size_t(index)] ? sprites[size_t(index)] : fallback;
}

std::string Grouped(int value) {
    return StringUtil::FormatInt(value);
}

} // namespace

// The open end is tested first, so its huge number never picks the range wording. Places 11 to
// INT_MAX take "_MinThreshold", 5 to 5 "_SinglePosition" and 2 to 10 "_Range".
std::string TieredLeaderboardSubTierCell::DescribePlacement(int minPosition, int maxPosition) {
    const char* suffix = maxPosition == OPEN_END      ? "_MinThreshold"
                         : maxPosition == minPosition ? "_SinglePosition"
                                                      : "_Range";
    return LocalizationManager::instance().GetText(
        std::string("Placement_TieredLeaderboardSubTierCell") + suffix,
        {{"minPosition", Grouped(minPosition)}, {"maxPosition", Grouped(maxPosition)}});
}

void TieredLeaderboardSubTierCell::Populate(std::shared_ptr<CellData> cellData) {
    BaseCell::Populate(std::move(cellData));
    if (!data)
        return;
    SetText(label, DescribePlacement(data->minPosition, data->maxPosition), true);
    if (!rewardCellLayout || data->rewards.empty())
        return;
    // The old cells go first, so that filling the cell again does not add the rewards a second
    // time.
    rewardCellLayout->ClearCells();
    for (const auto& reward : data->rewards) {
        if (!reward)
            continue;
        const auto* inbox = dynamic_cast<const InboxReward*>(reward.get());
        // An inbox reward is a wrapper, and the cell pictures what it holds. A wrapper holding
        // nothing is passed on itself.
        rewardCellLayout->AddCell(inbox && inbox->reward ? inbox->reward : reward);
    }
}

// With the wording "Top {{percent}}" and a suffix of "%", percentages 5 to 10 give "Top 5% - Top
// 10%", and an open end from 10 percent gives "Top 10% - Top 100%". Each end is worded by its own
// flag, so places from 100 up to 10 percent read "#100 - Top 10%". Plain places 1 to 10 read "#1 -
// #10".
std::string TieredLeaderboardTierCell::DescribeRange(const TieredLeaderboardTierCellData& range,
                                                     std::string_view language, std::string_view topWording) {
    const std::string m = Grouped(range.rangeMin);
    const std::string M = Grouped(range.rangeMax);
    const auto top = [language, topWording](const std::string& number) {
        std::string text(topWording);
        // Only the first placeholder is filled. A wording without one comes back unchanged and
        // shows no number.
        if (const size_t at = text.find(PERCENT_PLACEHOLDER); at != std::string::npos)
            text.replace(at, PERCENT_PLACEHOLDER.size(),
                         number + std::string(StringUtil::NumberCultureOf(language).percentSuffix));
        return text;
    };
    // The open end must be caught before the upper number is used, or INT_MAX would be printed as
    // a place.
    if (range.rangeMax == OPEN_END)
        return range.rangeMinIsPercentage ? top(m) + " - " + top("100") : fmt::format("#{}+", m);
    if (range.rangeMax == range.rangeMin)
        return "#" + M;
    const std::string lower = range.rangeMinIsPercentage ? top(m) + " - " : fmt::format("#{} - ", m);
    return lower + (range.rangeMaxIsPercentage ? top(M) : fmt::format("#{}", M));
}

void TieredLeaderboardTierCell::OnCreate() {
    BaseCell::OnCreate();
    if (headerToggle)
        Listen(headerToggle->onValueChanged, &TieredLeaderboardTierCell::OnHeaderToggleValueChanged);
    if (playerIndicatorToggle)
        Listen(playerIndicatorToggle->onValueChanged, &TieredLeaderboardTierCell::OnPlayerIndicatorToggleValueChanged);
    SetText(playerIndicatorText, LocalizationManager::instance().GetText("TierCellLabel_CurrentTierIndicator"), true);
}

void TieredLeaderboardTierCell::Populate(std::shared_ptr<CellData> cellData) {
    // Everything below dereferences the data, so an empty cell is passed to the base and left at
    // that.
    if (!cellData) {
        BaseCell::Populate(nullptr);
        return;
    }
    // The toggle groups and the scroll view are taken out before the data is moved into the base
    // call. After that call `cellData` is empty, and the rest reads `data`.
    if (headerToggle)
        headerToggle->SetGroup(cellData->headerToggleGroup);
    if (playerIndicatorToggle)
        playerIndicatorToggle->SetGroup(cellData->playerIndicatorToggleGroup);
    m_scrollRect = cellData->scrollRect;
    BaseCell::Populate(std::move(cellData));

    // A tier without a configuration is treated as one with no sub-tiers. The reference keeps the
    // temporary list alive to the end of the method.
    const auto& subTiers =
        data->clientTierConfig ? data->clientTierConfig->subTierConfigs : ProgressionLeaderboardTierConfigs();
    if (!subTiers.empty()) {
        if (subTierCellLayout)
            for (const auto& subTier : subTiers) {
                if (!subTier)
                    continue;
                auto band = std::make_shared<TieredLeaderboardSubTierCellData>();
                band->minPosition = subTier->minPosition;
                band->maxPosition = subTier->maxPosition;
                band->rewards = subTier->rewards;
                subTierCellLayout->AddCell(std::move(band));
            }
        // The header can be opened only if there is something to unfold.
        SetInteractable(headerToggle.get(), true, true);
    } else {
        Log::Warning("SubTier config not defined for global tier {}.", data->tierIndex);
        SetInteractable(headerToggle.get(), false, true);
    }
    // The list starts folded, and OnHeaderToggleValueChanged opens it.
    if (subTierCellLayout)
        SetActive(&subTierCellLayout->node(), false);

    LocalizationManager& texts = LocalizationManager::instance();
    SetText(label,
            texts.GetText("TierCellLabel_TieredLeaderboardTierCell",
                          {{"tierName", texts.GetText("TierName_" + std::to_string(data->tierIndex))}}),
            true);
    // The band's words are the player's language's; a table without them keeps the game's own.
    SetText(description,
            DescribeRange(*data, texts.language(),
                          texts.GetRawText(TOP_PERCENT_KEY).value_or(std::string(DEFAULT_TOP_WORDING))),
            true);
    // If neither the tier nor the default has a sprite, the image keeps the one it has.
    if (background)
        if (const Sprite sprite = Pick(tierBackgroundSprites, data->tierIndex, defaultTierBackgroundSprite))
            SetSprite(background, sprite);
    if (tierIcon)
        if (const Sprite sprite = Pick(tierIconSprites, data->tierIndex, defaultTierIconSprite))
            SetSprite(tierIcon, sprite);
}

// The list is unfolded before the scroll view snaps to this cell, so the snap acts on the opened
// cell. Folding leaves the scroll position alone.
void TieredLeaderboardTierCell::OnHeaderToggleValueChanged(bool isOn) {
    if (subTierCellLayout)
        SetActive(&subTierCellLayout->node(), isOn);
    if (isOn && m_scrollRect)
        UIUtil::SnapToChildVertical(m_scrollRect.get(), &node(), true, false);
}

void TieredLeaderboardTierCell::OnPlayerIndicatorToggleValueChanged(bool isOn) {
    if (playerIndicatorToggle && playerIndicatorImage)
        playerIndicatorImage->SetEnabled(isOn);
    SetActive(playerIndicatorObject.get(), isOn, true);
}

// This only sets the toggle, and the marker itself changes in the toggle's handler. A cell without
// the toggle therefore ignores the call.
void TieredLeaderboardTierCell::SetPlayerIndicatorActive(bool value) {
    if (playerIndicatorToggle)
        playerIndicatorToggle->SetIsOn(value);
}
