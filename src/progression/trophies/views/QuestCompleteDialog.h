#pragma once

#include "progression/trophies/views/TrophyCell.h"
#include "ui/dialogs/BaseDialog.h"

/// Shows a finished quest with its chest, and claims it.
class QuestCompleteDialog : public BaseDialog {
public:
    void Populate(std::shared_ptr<ITrophyConfig> trophyConfig, int tier);
    void OnCollectClick();

    Ref<TrophyCell> trophyCell;
    Ref<Node> tutorialPointerTarget;
    Ref<Node> chestHolder;
    Template chestPrefab;

private:
    std::shared_ptr<ITrophyConfig> m_trophyConfig;
    int m_tier = 0;
};
