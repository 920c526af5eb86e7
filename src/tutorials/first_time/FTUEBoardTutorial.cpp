/*
 * Lets the base finish first and then shows the automation buttons, while the quest area and
 * bottom bar return on destruction, finished or not.
 */
#include "tutorials/first_time/FTUEBoardTutorial.h"

#include "engine/scene/ViewBinding.h"
#include "tutorials/BoardViews.h"

DESCRIBE(FTUEBoardTutorial, FTUETutorial);

void FTUEBoardTutorial::FinishTutorial() {
    FTUETutorial::FinishTutorial();
    BoardViews::SetAllAutomationButtonsActive(true);
}

void FTUEBoardTutorial::OnDestroy() {
    BoardViews::Show({BoardViews::Part::QuestArea, BoardViews::Part::BottomBar});
    FTUETutorial::OnDestroy();
}
