#pragma once

#include "ui/cells/BaseCellLayoutDialog.h"

class LanguageSelectCell;

struct LanguageSelectCellData : ICellData {
    std::string GetId() const override { return language; }

    std::string language;
    std::function<void(LanguageSelectCell&)> clickListener;
};

class LanguageSelectCell : public BaseCell<LanguageSelectCellData> {
public:
    void Populate(std::shared_ptr<CellData> cellData) override;
    /// Marks the language in use, which cannot be chosen again.
    void IsSelected(bool value);
    void OnClick();

    std::string language() const { return GetId(); }
    bool selected() const { return m_selected; }

    Ref<Label> languageText;
    Ref<Image> selectedImage;
    Ref<Button> button;

private:
    bool m_selected = false;
};

class LanguageSelectCellLayout : public BaseCellLayout<LanguageSelectCell> {};

/// Lists the languages. A choice is confirmed, stored, and takes effect through a restart.
class LanguageSelectDialog : public BaseCellLayoutDialog<LanguageSelectCellLayout> {
public:
    void Populate();
    void RefreshSelectedCell();
    void OnLanguageSelectCellClick(LanguageSelectCell& cell);
};

namespace DialogHelper {

LanguageSelectDialog* DisplayLanguageSelectDialog(bool hideCurrentDialog = false);

} // namespace DialogHelper
