#pragma once

#include "content/pools/AssetPoolManager.h"
#include "framework/BaseBehaviour.h"

class WorkerConfig;

/// A worker's figure.
class InvestmentWorker : public BaseBehaviour, public IAssetPoolable {
public:
    using InvestmentWorkerDelegate = std::function<void(InvestmentWorker&)>;

    void Populate(std::shared_ptr<const WorkerConfig> config, bool showLevel, bool isClickable);
    void Refresh();
    void SetOnClick(InvestmentWorkerDelegate callback) { m_onClick = std::move(callback); }
    /// Keeps the labels readable on a mirrored building.
    void SetLabelsMirrored(bool mirrored);

    void AssetPoolAwake() override;
    void AssetPoolRelease() override;

    Ref<Node> levelContainer;
    Ref<Label> levelLabel;
    Ref<Node> workerIconContainer;
    Ref<Label> golemTimer;
    /// Shows the figure in its colours even when the worker is not owned.
    bool showLockedWorker = false;

    std::shared_ptr<const WorkerConfig> workerConfig;

private:
    struct Pose {
        Ref<Node> node;
        float rotation;
        Vec2 scale;
        bool active;
    };

    void OnCreate() override;
    void AddButton();

    InvestmentWorkerDelegate m_onClick;
    bool m_showLevel = false;
    Ref<Node> m_button;
    std::vector<Pose> m_templatePoses;
};
