#pragma once

#include "progression/workers/views/WorkerPanel.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/DialogHelper.h"

class WorkerLocator;

/// One worker with the price of the next level. Closing it presents the levels that were bought in it.
class WorkerInfoDialog : public BaseDialog {
public:
    static constexpr float WORKER_LOCATOR_SCALE = 0.7f;

    void Populate(std::shared_ptr<const WorkerConfig> workerConfig);
    const std::shared_ptr<const WorkerConfig>& workerConfig() const { return m_workerConfig; }
    void Refresh();

    /// Offers what is missing when the player cannot pay.
    void OnLevelUpClick();
    void OnShopButtonClick();

    Ref<WorkerPanel> workerPanel;
    Ref<WorkerLocator> workerLocator;
    Ref<Label> descriptionText;
    Ref<Label> resourceCostText;
    Ref<Button> levelUpButton;
    Ref<Image> levelUpButtonResourceImage;
    Ref<Button> shopButton;
    Ref<Node> levelUpButtonTutorialPointerTarget;
    Ref<Label> infoText;
    /// Shown only for a worker who has a level and can gain another.
    std::vector<Ref<Node>> levelUpDisplayElements;
    Ref<Node> workerLevelUpPfx;
    /// The level-up button's face while the level cannot be paid, when a tap offers what is missing instead.
    Sprite offerSprite;
    Sprite offerPressedSprite;

protected:
    void OnCreate() override;
    void OnOpened() override;
    void OnUnstacked() override;
    void OnHidden() override;

private:
    bool Shows(const std::string& workerName) const { return m_workerConfig && m_workerConfig->name == workerName; }
    void ShowPrice();
    void ShowButtonFace(bool canLevel);
    std::string GetGuidance() const;

    std::shared_ptr<const WorkerConfig> m_workerConfig;
    Sprite m_levelSprite;
    Sprite m_levelPressedSprite;
};
