/*
 * Shows one price or reward of a recipe as an icon with an amount for a number of crafts. The From
 * functions wrap a cost or reward that is a craft item itself, while AbilityCraftItemCellData
 * works out an ability's effect from the recipe. Populate sets the icon, and each Refresh
 * recomputes the text and, for prices, the colour.
 */
#include "events/crafting/views/CraftItemCell.h"

#include "engine/scene/ViewBinding.h"
#include "production/boosts/AbilityManager.h"
#include "production/boosts/TraitEffects.h"
#include "production/rewards/AbilityReward.h"
#include "production/rewards/InvestmentTraitRewards.h"
#include "rewards/costs/ICost.h"
#include "ui/widgets/IconAndAmountBehaviour.h"

DESCRIBE(CraftItemCell, BaseBehaviour, iconAndAmount, craftAmountMultiplier, textColorShort);
DESCRIBE(CraftItemCellLayout, AnyCellLayout);

// The entry shares ownership of the cost, which keeps its raw item and cost pointers valid.
std::shared_ptr<CraftItemOf> CraftItemOf::From(const std::shared_ptr<ICost>& cost) {
    const auto* item = dynamic_cast<const ICraftItem*>(cost.get());
    if (!item)
        return nullptr;
    auto entry = std::make_shared<CraftItemOf>(cost, *item);
    entry->cost = cost.get();
    return entry;
}

// The cost pointer stays null for a reward, so RefreshAmount leaves the label's colour alone.
std::shared_ptr<CraftItemOf> CraftItemOf::From(const std::shared_ptr<IReward>& reward) {
    const auto* item = dynamic_cast<const ICraftItem*>(reward.get());
    if (!item)
        return nullptr;
    auto data = std::make_shared<CraftItemOf>(reward, *item);
    data->isInvestmentTraitReward = dynamic_cast<const InvestmentTraitReward*>(reward.get()) != nullptr;
    return data;
}

namespace {

bool IsMultipleOfNothing(const IEffect& effect) {
    if (const auto* single = dynamic_cast<const MultiplyTraitEffect*>(&effect))
        return single->multiple == 0;
    const auto* combo = dynamic_cast<const MultiplyComboTraitEffect*>(&effect);
    return combo && combo->multiple == 0;
}

} // namespace

Sprite CraftItemCell::AbilityCraftItemCellData::GetIcon() const {
    return reward ? reward->GetIcon() : Sprite();
}

std::string CraftItemCell::AbilityCraftItemCellData::LocalizeAmount(int multiplier) const {
    if (!recipeConfig || !reward)
        return {};
    // Asking for 0 crafts gives the value reached so far.
    const auto effects = recipeConfig->GetAbilityEffectsForUIDisplay(showCurrentAbilityValue ? 0 : multiplier);
    if (!effects || abilityEffectIndex < 0 || abilityEffectIndex >= static_cast<int>(effects->size()))
        return {};
    const auto& effect = (*effects)[abilityEffectIndex];
    if (!effect)
        return {};
    // Before the first craft the total is a multiple of nothing, which leaves production as it is: shown as an
    // effect applied no times, "x1", and not as a factor of zero. An ability that runs in time rather than growing
    // stronger is, so far, what it does now: its strength while it runs, nothing once it has ended.
    AbilityManager& abilities = AbilityManager::instance();
    const auto ability = abilities.GetAbilityConfig(reward->abilityName);
    const bool growsStronger = ability && ability->stackType() == AbilityStackType::Effects;
    // An ability without a config counts as not growing stronger, so its current value depends on
    // the time remaining. The value after the chosen crafts is not affected by an ended ability.
    const bool endedSoFar =
        showCurrentAbilityValue && !growsStronger && abilities.GetDurationRemaining(reward->abilityName) <= 0;
    const int applications = IsMultipleOfNothing(*effect) || endedSoFar ? 0 : 1;
    // An effect that is no BaseTraitEffect falls through to the plain format even when the total
    // is asked for.
    if (reward->showTotalAbilityEffectAmount)
        if (const auto* trait = dynamic_cast<const BaseTraitEffect*>(effect.get()))
            return trait->GetFormattedTraitValueAfterApplyingEffect(applications);
    return effect->GetFormattedValue(applications);
}

void CraftItemCell::Populate(std::shared_ptr<CraftItemCellData> cellData) {
    BaseCell::Populate(std::move(cellData));
    if (data && iconAndAmount)
        iconAndAmount->SetIconSprite(data->GetIcon());
    Refresh();
}

void CraftItemCell::Refresh() {
    RefreshAmount();
}

void CraftItemCell::RefreshAmount() {
    if (!data || !iconAndAmount)
        return;
    iconAndAmount->SetLabelText(data->LocalizeAmount(craftAmountMultiplier));
    const auto* price = dynamic_cast<const CraftItemOf*>(data.get());
    if (!price || !price->cost)
        return;
    // Read once, before the first recolouring: a later read could take textColorShort for the
    // template's colour.
    if (!m_labelColor)
        m_labelColor = iconAndAmount->labelColor();
    // A multiplier of 0 or less, such as CRAFT_MAX (-1), is no count to check a price against, so
    // the label keeps its normal colour.
    const bool isShort = craftAmountMultiplier > 0 && !price->cost->Check(craftAmountMultiplier);
    iconAndAmount->SetLabelColor(isShort ? textColorShort : *m_labelColor);
}
