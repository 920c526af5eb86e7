/*
 * Offers the known languages as cells and switches to the chosen one. A click travels from the
 * cell through its data's listener to the dialog, which asks for confirmation. Only on acceptance
 * is the language stored and the session restarted; the current language is not changed here
 * directly. The cell of the language in use is marked and cannot be clicked.
 */
#include "ui/menus/LanguageSelectDialog.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/preferences/PlayerPrefsHelper.h"
#include "services/session/SessionManager.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(LanguageSelectCell, BaseBehaviour, languageText, selectedImage, button, OnClick);
DESCRIBE(LanguageSelectCellLayout, AnyCellLayout);
DESCRIBE(LanguageSelectDialog, BaseDialog, cellLayout);

namespace {

std::string DisplayNameOf(const std::string& language) {
    return LocalizationManager::instance().GetPrefixedText("Language_", language);
}

} // namespace

void LanguageSelectCell::Populate(std::shared_ptr<CellData> cellData) {
    BaseCell::Populate(std::move(cellData));
    node().SetName(language());
    SetText(languageText, DisplayNameOf(language()));
    // Puts the remembered mark back on the widgets. It can be out of date for a cell that now
    // holds another language, until RefreshSelectedCell sets it.
    IsSelected(m_selected);
}

void LanguageSelectCell::IsSelected(bool value) {
    m_selected = value;
    SetActive(selectedImage, value);
    // The selected cell's button is disabled, so the language in use does not lead to a pointless
    // restart.
    SetInteractable(button, !value);
}

void LanguageSelectCell::OnClick() {
    if (data && data->clickListener)
        data->clickListener(*this);
}

void LanguageSelectDialog::Populate() {
    DataList cells;
    for (const std::string& language : LocalizationManager::instance().knownLanguages()) {
        // The reference points into the shared data object, not into the list, so it stays good
        // while the list grows.
        LanguageSelectCellData& cell = *cells.emplace_back(std::make_shared<LanguageSelectCellData>());
        cell.language = language;
        cell.clickListener = Guard(&LanguageSelectDialog::OnLanguageSelectCellClick);
    }
    PopulateCells(cells);
    // Comes after PopulateCells because it walks the cells that call has made.
    RefreshSelectedCell();
}

void LanguageSelectDialog::RefreshSelectedCell() {
    for (LanguageSelectCell* cell : GetCells())
        cell->IsSelected(cell->language() == LocalizationManager::instance().language());
}

void LanguageSelectDialog::OnLanguageSelectCellClick(LanguageSelectCell& cell) {
    LocalizationManager& texts = LocalizationManager::instance();
    auto options = std::make_shared<ConfirmDialog::Options>();
    options->titleText = texts.GetText("LanguageSelectDialogConfirmTitle");
    options->messageText =
        texts.GetText("LanguageSelectDialogConfirmMsg", {{"currentLanguage", DisplayNameOf(texts.language())},
                                                         {"newLanguage", DisplayNameOf(cell.language())}});
    // Runs later, when the player accepts. The language is copied because the cell may be gone by
    // then, and the dialog is held as a Ref and tested for the same reason.
    options->acceptButtonCallback = [dialog = Ref(this), language = cell.language()] {
        // Stored before the restart, so that the new choice is in place when the session begins
        // again.
        PlayerPrefsHelper::SetString(LocalizationManager::LANGUAGE_KEY, language);
        if (dialog)
            dialog->Close();
        SessionManager::instance().RestartSession(true, false);
    };
    // The player may think again: Cancel goes back to the list, which makes way for the question meanwhile.
    options->cancelButtonVisible = true;
    DialogHelper::DisplayConfirmDialog(options, true);
}

LanguageSelectDialog* DialogHelper::DisplayLanguageSelectDialog(bool hideCurrentDialog) {
    return Display<LanguageSelectDialog>(hideCurrentDialog);
}
