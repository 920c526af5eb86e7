#pragma once

#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/DialogHelper.h"

struct InvestmentConfig;

/// Celebrates a building that the player has bought for the first time ever.
class InvestmentUnlockDialog : public BaseDialog {
public:
    void Populate(std::shared_ptr<const InvestmentConfig> config);

    Ref<Node> investmentPreviewContainer;
    Ref<Image> investmentIcon;
    std::shared_ptr<const InvestmentConfig> investmentConfig;
};
