#pragma once

#include "progression/trophies/views/TrophyCell.h"
#include "ui/dialogs/BaseDialog.h"

/// The trophies of one type, with the count of those achieved.
class TrophiesPanel : public BaseBehaviour {
public:
    /// Lists the trophies of the type whose conditions pass.
    void Populate(const std::string& trophyType);
    void Populate(const std::string& trophyType, const TrophyConfigs& trophyConfigs);
    void Refresh();
    void OnInfoButtonClick();

    Ref<Button> infoButton;
    Ref<Label> trophyCountText;
    Ref<TrophyCellLayout> trophyCellLayout;

private:
    void OnCreate() override;
    void RefreshTrophyCount();

    std::string m_trophyType;
};

class TrophiesDialog : public BaseDialog {
public:
    void Populate(const std::string& trophyType);

    Ref<TrophiesPanel> trophiesPanel;
};
