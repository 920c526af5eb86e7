#pragma once

#include "ui/dialogs/BaseDialog.h"

/// One page of the help at a time: a picture, a hint and a description.
class GameHelpDialog : public BaseDialog {
public:
    /// An empty page stands for the first.
    void Populate(const std::string& page, bool disablePagination);
    void Refresh();
    void OnPrevPage();
    void OnNextPage();

    Ref<Image> helpImage;
    Ref<Label> hintLabel;
    Ref<Label> descLabel;
    Ref<ScrollView> descScrollView;
    Ref<Node> pagePanel;
    Ref<Label> pageLabel;

private:
    std::string m_page;
    bool m_disablePagination = false;
};

namespace DialogHelper {

/// Always hides the current dialog.
GameHelpDialog* DisplayGameHelpDialog(const std::string& page = {}, bool disablePagination = false);

} // namespace DialogHelper
