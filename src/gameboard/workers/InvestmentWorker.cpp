/*
 * Shows a worker's figure with its level, tints it while the worker is not owned, and can put a
 * button on it. Populate stores the config and calls Refresh, which runs again when the same
 * worker levels up. The figure is pooled, so AssetPoolAwake notes the poses of its icon parts and
 * AssetPoolRelease restores them for the next user.
 */
#include "gameboard/workers/InvestmentWorker.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/scene/GameObjectUtil.h"
#include "progression/workers/WorkerManager.h"

DESCRIBE(InvestmentWorker, BaseBehaviour, levelContainer, levelLabel, workerIconContainer, golemTimer,
         showLockedWorker);

namespace {

constexpr float BUTTON_SIZE = 600;

} // namespace

void InvestmentWorker::OnCreate() {
    Listen(WorkerManager::workerLevelUpEvent, [this](const std::string& workerName, int) {
        if (workerConfig && workerConfig->name == workerName)
            Refresh();
    });
}

void InvestmentWorker::Populate(std::shared_ptr<const WorkerConfig> config, bool showLevel, bool isClickable) {
    workerConfig = std::move(config);
    m_showLevel = showLevel;
    SetActive(levelContainer, showLevel, true);
    // Created on the first clickable populate and then kept, so a reused figure never gets a
    // second button.
    if (isClickable && !m_button)
        AddButton();
    SetActive(m_button, isClickable, true);
    Refresh();
}

void InvestmentWorker::AddButton() {
    m_button = &Node::Create("WorkerButton", &node());
    m_button->SetSize({BUTTON_SIZE, BUTTON_SIZE});
    m_button->SetLocalPosition({0, BUTTON_SIZE / 2});
    Listen(m_button->AddComponent<Button>().onClick, [this] {
        // Looked up at the tap, so SetOnClick may come after Populate.
        if (m_onClick)
            m_onClick(*this);
    });
}

void InvestmentWorker::Refresh() {
    if (!workerConfig)
        return;
    const WorkerManager& workers = WorkerManager::instance();
    const int level = workers.GetWorkerLevel(workerConfig->name);
    // Cards alone are enough: level 0 with 3 cards shows in full colour, while level 0 without
    // cards is tinted unless showLockedWorker is set.
    const bool shown = showLockedWorker || level > 0 || workers.GetWorkerCards(workerConfig->name) > 0;
    if (m_showLevel) {
        SetActive(levelContainer, shown);
        SetText(levelLabel, std::to_string(level));
    }
    if (workerIconContainer)
        for (Image* image : workerIconContainer->GetComponentsInChildren<Image>(Include::Inactive))
            image->color = shown ? Color::White() : workers.lockedWorkerColor();
}

void InvestmentWorker::SetLabelsMirrored(bool mirrored) {
    // Flips only a label whose present sign differs from the wanted one, so repeating a call
    // changes nothing.
    for (const Label* label : {levelLabel.get(), golemTimer.get()})
        if (label && (label->node().scale().x < 0) != mirrored)
            TransformUtil::FlipTransformHorizontal(&label->node());
}

void InvestmentWorker::AssetPoolAwake() {
    // Poses are taken once, so a later awake cannot replace them.
    if (!workerIconContainer || !m_templatePoses.empty())
        return;
    const auto remember = [this](Node& part) {
        m_templatePoses.push_back({&part, part.rotation(), part.scale(), part.activeSelf()});
    };
    remember(*workerIconContainer);
    GameObjectUtil::IterateChildren(workerIconContainer, remember, true);
}

void InvestmentWorker::AssetPoolRelease() {
    m_onClick = nullptr;
    for (const Pose& pose : m_templatePoses) {
        pose.node->SetRotation(pose.rotation);
        pose.node->SetScale(pose.scale);
        pose.node->SetActive(pose.active);
    }
}
