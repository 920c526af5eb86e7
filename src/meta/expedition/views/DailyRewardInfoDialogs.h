#pragma once

#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/DialogHelper.h"

/// Explains that a course with every day claimed pays its milestone, naming the days.
class DailyRewardMilestoneInfoDialog : public BaseDialog {
public:
    void Populate();

    Ref<Image> infoImage;
    Ref<Label> descriptionText;
    /// The k-th, from 1, says "Day k".
    std::vector<Ref<Label>> daysText;
};

/// Explains the streak of courses.
class DailyRewardStreakInfoDialog : public BaseDialog {
public:
    void Populate();

    Ref<Image> infoImage;
    Ref<Label> descriptionText;
};
