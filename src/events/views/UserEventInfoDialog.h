#pragma once

#include "engine/scene/Throttle.h"
#include "events/UserEventScheduleConfig.h"
#include "events/UserEventTemplateConfig.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/DialogHelper.h"

class ProgressBarBehaviour;
class RewardCellLayout;

/// The eligible event, or else the one to come: its banner, its description, its countdown and its rewards, with the
/// button that enters it while it runs.
class UserEventInfoDialog : public BaseDialog {
public:
    static constexpr float UPDATE_INTERVAL = 1.0f;

    void Populate();
    void OnGoToEventButtonClick();

    Ref<ProgressBarBehaviour> timerProgressBar;
    Ref<Label> timerTitleText;
    Ref<Label> timerText;
    Ref<Image> banner;
    Ref<Label> descriptionText;
    Ref<RewardCellLayout> rewardCellLayout;
    Ref<Button> goToEventButton;

    std::shared_ptr<UserEventScheduleConfig> eventScheduleConfig;
    std::shared_ptr<UserEventTemplateConfig> eventTemplateConfig;
    bool isEventActive = false;

protected:
    void OnUpdate() override;

private:
    void SelectEvent();
    void RefreshTimer();

    Throttle m_refresh;
};
