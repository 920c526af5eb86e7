// The More screen, what it leads to, and the developer's dialogs.
#include "app/developer/DebugDialog.h"
#include "app/developer/TimeTravelDialog.h"
#include "playtest/gallery/Gallery.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/help/GameHelpDialog.h"
#include "ui/menus/LanguageSelectDialog.h"
#include "ui/menus/MoreScreen.h"
#include "ui/menus/PlayerPrefsDialog.h"
#include "ui/menus/SettingsDialog.h"

namespace {

// Stops at the first cell in list order that is not selected, since pressing the language in use
// would choose nothing new. With English selected and two more cells after it, the second cell is
// pressed and the third is never looked at. If no cell is unselected, the loop ends without a
// click and the plain list stays up.
void ChooseAnotherLanguage(Playtest&) {
    // The dialog is used straight from the call that shows it, so it must have opened, with its
    // cells filled, by the time that call returns.
    for (LanguageSelectCell* cell : DialogHelper::DisplayLanguageSelectDialog()->GetCells())
        if (!cell->selected())
            return cell->OnClick();
}

// clang-format off
const GalleryEntry ENTRIES[] = {
    {"MoreScreen", [](Playtest&) { ViewManager::instance().LoadScreen<MoreScreen>(); }},
    {"SettingsDialog", [](Playtest&) { DialogHelper::Display<SettingsDialog>(false); }},
    {"PlayerPrefsDialog", [](Playtest&) { ViewManager::instance().StackDialog<PlayerPrefsDialog>(); }},
    {"LanguageSelectDialog", [](Playtest&) { DialogHelper::DisplayLanguageSelectDialog(); }},
    {"LanguageSelectDialog_Confirm", ChooseAnotherLanguage},
    {"GameHelpDialog_Production", [](Playtest&) { DialogHelper::DisplayGameHelpDialog("Production"); }},
    {"GameHelpDialog_Market", [](Playtest&) { DialogHelper::DisplayGameHelpDialog("Market"); }},
    {"GameHelpDialog_Workers", [](Playtest&) { DialogHelper::DisplayGameHelpDialog("Workers"); }},
    {"GameHelpDialog_Away", [](Playtest&) { DialogHelper::DisplayGameHelpDialog("Away"); }},
    {"GameHelpDialog_Prestige", [](Playtest&) { DialogHelper::DisplayGameHelpDialog("Prestige", true); }},
    {"DebugDialog", [](Playtest&) { DialogHelper::Display<DebugDialog>(false); }},
    {"TimeTravelDialog", [](Playtest&) { DialogHelper::Display<TimeTravelDialog>(false); }},
};
// clang-format on

} // namespace
