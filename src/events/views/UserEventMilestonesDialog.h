#pragma once

#include "progression/trophies/views/TrophyTierCell.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/DialogHelper.h"

/// The running event's milestones, each tier beside its twin on the event pass, and the way to the pass.
class UserEventMilestonesDialog : public BaseDialog {
public:
    void Populate();
    void OnMainGameButtonClick();
    void OnEventPassButtonClick();

    Ref<Label> descriptionText;
    Ref<Label> bannerText;
    Ref<TrophyTierCellLayout> trophyTierCellLayout;
    Ref<Image> eventIconImage;
    Ref<Node> EventPassButton;

protected:
    void OnCreate() override;

private:
    void PopulateCells();
};
