#pragma once

#include "ui/cells/BaseCellLayout.h"
#include "ui/dialogs/BaseDialogPage.h"

template <class Data>
struct CellLayoutPageOptions {
    int pageIndex = 0;
    std::function<std::vector<std::shared_ptr<Data>>()> cellDataGenerator;
};

/// A page that fills its list from the generator in its options:
/// `DESCRIBE(MyPage, BaseDialogPage, cellLayout, scrollRect, ...)`.
template <class Layout, class PageOptions = CellLayoutPageOptions<typename Layout::Data>>
class CellLayoutPage : public BaseDialogPageWith<PageOptions> {
public:
    using Options = PageOptions;

    void Populate(const Options& options) override {
        if (options.cellDataGenerator)
            cellLayout->PopulateCells(options.cellDataGenerator(), true);
    }

    Ref<Layout> cellLayout;
    Ref<ScrollView> scrollRect;
};
