#pragma once

#include "gameboard/scenery/InvestmentScenery.h"

class PrestigePreviewInvestmentConfig;

/// A plot that shows what the next prestige level brings, and offers a time warp to get there.
class PreviewInvestmentScenery : public InvestmentScenery {
public:
    Ref<Image> previewIconImage;
    Ref<Image> nextPrestigeIconImage;
    Ref<Label> nextPrestigeText;

private:
    void OnPopulate() override;
    void OnSceneryClick() override;

    std::shared_ptr<PrestigePreviewInvestmentConfig> m_preview;
};
