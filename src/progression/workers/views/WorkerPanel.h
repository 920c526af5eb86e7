#pragma once

#include "framework/BaseBehaviour.h"
#include "progression/workers/WorkerConfig.h"

class Animator;
class ProgressBarBehaviour;

/// A worker's card, which follows the worker's level and cards. A template may leave out any part.
class WorkerPanel : public BaseBehaviour {
public:
    void Populate(std::shared_ptr<const WorkerConfig> workerConfig);
    void Unpopulate() { m_workerConfig = nullptr; }
    const std::shared_ptr<const WorkerConfig>& workerConfig() const { return m_workerConfig; }

    void Refresh();
    void RefreshProgressBar(bool tweenValue = false);
    /// Shows this many cards in place of those held, until `RestoreProgressBarValue`.
    void SetOverrideProgressBarValue(int value, bool tweenValue = false);
    void RestoreProgressBarValue(bool tweenValue = false) { SetOverrideProgressBarValue(-1, tweenValue); }

    /// The tint of a worker who is not owned.
    void DisplayOverlay(bool display);
    void SetLevelStarPulseVisible(bool visible);
    void SetNewImageVisible(bool visible);
    void SetAutomateIconVisible(bool visible);
    void SetAutomationIconRequirementsMet(bool canAutomate);

    Ref<Image> rarityBackgroundImage;
    Ref<Image> rarityColorImage;
    Ref<Label> rarityText;
    Ref<Image> iconImage;
    Ref<Label> nameText;
    Ref<Label> levelText;
    Ref<Image> investmentIcon;
    std::vector<Ref<Image>> resourceIcons;
    /// Shown while the workers of the investment are too low to automate it.
    Ref<Animator> levelStarPulse;
    Ref<ProgressBarBehaviour> progressBar;
    Ref<Label> progressBarText;
    Color progressBarTextUnfilledColor;
    Color progressBarTextFilledColor;
    Color progressBarTextMaxColor;
    Color workerAutomatableColor{0, 1, 0, 1};
    Color workerNotAutomatableColor{0, 0, 1, 1};
    Ref<Label> currentBonusText;
    Ref<Label> nextBonusText;
    /// What tells of the next level's bonus, shown only for a worker with a level: a worker not yet owned shows the
    /// bonus of its first level alone.
    std::vector<Ref<Node>> levelUpDisplayElements;
    Ref<Image> bonusOverlay;
    Ref<Image> tintOverlayImage;
    Ref<Image> newImage;
    Ref<Image> automateIcon;
    Ref<Node> commonPfx;
    Ref<Node> rarePfx;
    Ref<Node> epicPfx;
    Ref<Node> legendaryPfx;

private:
    void OnCreate() override;
    bool Shows(const std::string& workerName) const { return m_workerConfig && m_workerConfig->name == workerName; }
    void ShowIdentity();
    void ShowInvestment();

    std::shared_ptr<const WorkerConfig> m_workerConfig;
    int m_overrideProgressBarValue = -1;
};
