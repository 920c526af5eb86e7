/*
 * Opens the two explanatory dialogs and fills them with localized text. The milestone dialog also
 * names a row of days, as many as it has labels, without looking at any course.
 */
#include "meta/expedition/views/DailyRewardInfoDialogs.h"

#include <fmt/core.h>

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

DESCRIBE(DailyRewardMilestoneInfoDialog, BaseDialog, infoImage, descriptionText, daysText);
DESCRIBE(DailyRewardStreakInfoDialog, BaseDialog, infoImage, descriptionText);

DailyRewardMilestoneInfoDialog* DialogHelper::DisplayMilestoneInfoDialog(bool hideCurrentDialog) {
    return Display<DailyRewardMilestoneInfoDialog>(hideCurrentDialog);
}

DailyRewardStreakInfoDialog* DialogHelper::DisplayStreakInfoDialog(bool hideCurrentDialog) {
    return Display<DailyRewardStreakInfoDialog>(hideCurrentDialog);
}

void DailyRewardMilestoneInfoDialog::Populate() {
    SetDefaultTitleText();
    if (infoImage)
        infoImage->SetEnabled(true);
    LocalizationManager& texts = LocalizationManager::instance();
    SetText(descriptionText, texts.GetText("InfoMessage_DailyMilestoneInfoDialog"));
    // Labels count from 0 and days from 1, so with 7 labels the last, at k = 6, names day 7. The
    // text key is the one that CourseCell::Populate names its days with.
    for (size_t k = 0; k < daysText.size(); ++k)
        SetText(daysText[k], texts.GetText("Expedition_Day", {{"day", std::to_string(k + 1)}}), true);
}

void DailyRewardStreakInfoDialog::Populate() {
    SetDefaultTitleText();
    if (infoImage)
        infoImage->SetEnabled(true);
    SetText(descriptionText, LocalizationManager::instance().GetText("InfoMessage_DailyStreakInfoDialog"));
}
