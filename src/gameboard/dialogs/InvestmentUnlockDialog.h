#pragma once

#include "ui/dialogs/BaseDialog.h"

struct InvestmentConfig;

/// Celebrates a building that the player has bought for the first time ever.
class InvestmentUnlockDialog : public BaseDialog {
public:
    void Populate(std::shared_ptr<InvestmentConfig> config);

    Ref<Node> investmentPreviewContainer;
    Ref<Image> investmentIcon;
    std::shared_ptr<InvestmentConfig> investmentConfig;
};

namespace DialogHelper {

InvestmentUnlockDialog* DisplayInvestmentUnlockDialog(std::shared_ptr<InvestmentConfig> investmentConfig,
                                                      bool hideCurrentDialog = false);

} // namespace DialogHelper
