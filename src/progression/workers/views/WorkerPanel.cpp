/*
 * Draws a worker's card and keeps it current. Populate sets what depends on the config alone, such
 * as name, rarity and investment, and then calls Refresh for what changes in play: level, bonuses,
 * tints and progress bar. Events from WorkerManager later repeat just the parts they affect.
 * Without a config, Refresh and RefreshProgressBar do nothing.
 */
#include "progression/workers/views/WorkerPanel.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/motion/Animator.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/game/GameModeRecord.h"
#include "framework/util/StringUtil.h"
#include "production/investments/InvestmentManager.h"
#include "progression/workers/WorkerManager.h"
#include "ui/progress/ProgressBarBehaviour.h"

DESCRIBE(WorkerPanel, BaseBehaviour, rarityBackgroundImage, rarityColorImage, rarityText, iconImage, nameText,
         levelText, investmentIcon, resourceIcons, levelStarPulse, progressBar, progressBarText,
         progressBarTextUnfilledColor, progressBarTextFilledColor, progressBarTextMaxColor, workerAutomatableColor,
         workerNotAutomatableColor, currentBonusText, nextBonusText, levelUpDisplayElements, bonusOverlay,
         tintOverlayImage, newImage, automateIcon, commonPfx, rarePfx, epicPfx, legendaryPfx);

namespace {

// The alpha comes from the configuration, so the colour is set on each call and the template's own
// colour does not matter.
void ShowLockedTint(Image* overlay, bool visible) {
    BaseBehaviour::SetColor(overlay, Color::Black().WithAlpha(WorkerManager::instance().GetLockedWorkerTintAlpha()),
                            true);
    BaseBehaviour::SetActive(overlay, visible, true);
}

// The answer belongs to the investment, not to this worker alone, so another worker's level can
// change it.
bool CanAutomateItsInvestment(const WorkerConfig& worker) {
    return InvestmentManager::instance().AreWorkerAutomationRequirementMet(
        WorkerManager::instance().GetAssignedInvestmentName(worker.name));
}

std::string FormatBonus(WorkerRarity rarity, int level) {
    return StringUtil::Abbreviate(WorkerManager::instance().GetInvestmentProductionMultiplier(rarity, level)) + "x";
}

} // namespace

void WorkerPanel::OnCreate() {
    Listen(WorkerManager::workerLevelUpEvent, [this](const std::string& workerName, int) {
        // Events arrive for whichever worker changed, so a panel has to filter by name before it
        // redraws.
        if (Shows(workerName))
            Refresh();
        // A colleague's level may be the one that was missing.
        if (m_workerConfig && CanAutomateItsInvestment(*m_workerConfig))
            SetLevelStarPulseVisible(false);
    });
    // New cards move the bar with a tween. The level is unchanged, but tints that depend on the
    // card count wait for the next full Refresh.
    Listen(WorkerManager::workerCardModifiedEvent, [this](const std::string& workerName, int) {
        if (Shows(workerName))
            RefreshProgressBar(true);
    });
}

void WorkerPanel::Populate(std::shared_ptr<const WorkerConfig> workerConfig) {
    m_workerConfig = std::move(workerConfig);
    if (m_workerConfig) {
        ShowIdentity();
        ShowInvestment();
    }
    // With a null config the rarity is None, which turns all four effects off. The other parts
    // keep their last content, since Refresh returns early.
    const WorkerRarity rarity = m_workerConfig ? m_workerConfig->rarity : WorkerRarity::None;
    SetActive(commonPfx, rarity == WorkerRarity::Common, true);
    SetActive(rarePfx, rarity == WorkerRarity::Rare, true);
    SetActive(epicPfx, rarity == WorkerRarity::Epic, true);
    SetActive(legendaryPfx, rarity == WorkerRarity::Legendary, true);
    // The mark for a new worker starts hidden, so a caller that wants it must set it after
    // Populate. Refresh leaves it alone.
    SetNewImageVisible(false);
    Refresh();
}

void WorkerPanel::ShowIdentity() {
    const WorkerConfig& worker = *m_workerConfig;
    SetSprite(rarityBackgroundImage,
              SpriteManager::instance().LoadPrefixedSprite("WorkerRarityIcon_", EnumName(worker.rarity), false,
                                                           KeyVariantFor(worker.gameMode)),
              true);
    SetColor(rarityColorImage, worker.GetRarityColor(), true);
    SetText(rarityText, worker.LocalizeRarity(true), true);
    SetText(nameText, worker.LocalizeName(), true);
    // When no portrait loads, the image keeps the sprite it has.
    if (const Sprite portrait = worker.LoadIcon())
        SetSprite(iconImage, portrait, true);
}

void WorkerPanel::ShowInvestment() {
    SpriteManager& sprites = SpriteManager::instance();
    const InvestmentManager& investments = InvestmentManager::instance();
    const std::string investmentName = WorkerManager::instance().GetAssignedInvestmentName(m_workerConfig->name);
    SetSprite(investmentIcon, sprites.LoadPrefixedSprite("InvestmentIcon_", investmentName, true), true);
    // An investment name without a config leaves the resource icons as they are.
    if (const auto investment = ValueOr(investments.investmentConfigsByName(), investmentName))
        for (Image* icon : resourceIcons)
            SetSprite(icon, sprites.GetResourceIcon(investment->GetResource()), true);
    // Besides direct calls from outside, this is where the pulse is switched on; a level up only
    // switches it off.
    SetLevelStarPulseVisible(!CanAutomateItsInvestment(*m_workerConfig));
}

void WorkerPanel::Refresh() {
    if (!m_workerConfig)
        return;
    const WorkerManager& workers = WorkerManager::instance();
    const int level = workers.GetWorkerLevel(m_workerConfig->name);
    // A worker at level 0 has no bonus of its own yet, so the texts use level 1.
    const int bonusLevel = std::max(level, 1);
    SetText(levelText, std::to_string(level), true);
    SetText(currentBonusText, FormatBonus(m_workerConfig->rarity, bonusLevel), true);
    // Level 0 shows the level 1 bonus in both texts. With a cap of 10, level 4 shows 4 and 5, and
    // level 10 shows 10 twice.
    SetText(nextBonusText, FormatBonus(m_workerConfig->rarity, level < workers.GetLevelCap() ? level + 1 : bonusLevel),
            true);
    // The next level's bonus, for a worker that has a level and room for another: one not yet owned, or at the
    // town's cap, shows the bonus it has alone.
    for (Node* element : levelUpDisplayElements)
        SetActive(element, level >= 1 && !workers.IsLevelMaxed(m_workerConfig->name), true);
    // The two tints differ: this one depends on the level, the next on cards ever gained. A worker
    // with cards but still at level 0 has only the bonus tinted.
    ShowLockedTint(bonusOverlay, level < 1);
    DisplayOverlay(workers.GetCumulativeWorkerCards(m_workerConfig->name) <= 0);
    RefreshProgressBar();
}

void WorkerPanel::RefreshProgressBar(bool tweenValue) {
    if (!m_workerConfig || !progressBar)
        return;
    const WorkerManager& workers = WorkerManager::instance();
    const std::string& name = m_workerConfig->name;
    // A maxed worker has no next goal, so the bar is shown full at 1 of 1. This case comes first
    // and ignores an override value.
    if (workers.IsLevelMaxed(name)) {
        // The label is detached before the values change, because the text is written here
        // directly instead of as a count.
        progressBar->label = nullptr;
        progressBar->SetMaxValue(1);
        progressBar->SetCurrentValue(1);
        SetText(progressBarText, LocalizationManager::instance().GetText("WorkerProgress_Max"), true);
        SetColor(progressBarText, progressBarTextMaxColor, true);
        return;
    }

    // The goal is the cost of the next level: a worker at level 3 is measured against the cost of
    // level 4.
    const int goal = workers.GetCardCost(workers.GetWorkerLevel(name) + 1);
    // Zero is a valid override and shows an empty bar; only a negative value falls back to the
    // cards held.
    const int cards = m_overrideProgressBarValue >= 0 ? m_overrideProgressBarValue : workers.GetWorkerCards(name);
    // Exactly enough cards count as filled: 5 of 5 takes the filled colour, 4 of 5 the unfilled
    // one.
    SetColor(progressBarText, cards < goal ? progressBarTextUnfilledColor : progressBarTextFilledColor, true);
    // The maxed case may have detached the label, so it is attached again before the values are
    // set.
    progressBar->label = progressBarText;
    progressBar->SetMaxValue(goal);
    if (tweenValue)
        progressBar->SetTweenValue(cards);
    else
        progressBar->SetCurrentValue(cards);
}

void WorkerPanel::SetOverrideProgressBarValue(int value, bool tweenValue) {
    // The value is stored, so later refreshes caused by events keep showing it until it is
    // restored.
    m_overrideProgressBarValue = value;
    RefreshProgressBar(tweenValue);
}

// Refresh decides this tint anew, so a caller that wants another state must set it after Refresh.
void WorkerPanel::DisplayOverlay(bool display) {
    ShowLockedTint(tintOverlayImage, display);
}

void WorkerPanel::SetLevelStarPulseVisible(bool visible) {
    SetActive(levelStarPulse, visible, true);
    // The animation is started only after its node has been activated.
    if (visible && levelStarPulse)
        levelStarPulse->Play("StarPulse");
}

void WorkerPanel::SetNewImageVisible(bool visible) {
    SetActive(newImage, visible, true);
}

void WorkerPanel::SetAutomateIconVisible(bool visible) {
    SetActive(automateIcon, visible, true);
}

void WorkerPanel::SetAutomationIconRequirementsMet(bool canAutomate) {
    SetColor(automateIcon, canAutomate ? workerAutomatableColor : workerNotAutomatableColor, true);
}
