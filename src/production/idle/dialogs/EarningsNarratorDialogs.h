#pragma once

#include "state/resources/ResourceManager.h"
#include "ui/narrator/NarratorConfirmDialog.h"

class IconizedListCellLayout;

/// The narrator sums up what a span of time has earned.
class BaseEarningsNarratorDialog : public NarratorConfirmDialog {
public:
    Ref<IconizedListCellLayout> resourcesLayout;

protected:
    /// With "OK" as the only button.
    static std::shared_ptr<Options> MakeOptions(std::string_view headerKey, int duration);
    static void PopulateList(IconizedListCellLayout& list, const ResourceAmounts& resources);
};

class ReturnFromOfflineNarratorDialog : public BaseEarningsNarratorDialog {
public:
    void Populate(int offlineDuration, const ResourceAmounts& resourcesGained, bool allowAdBonus,
                  const ResourceAmounts& adBonusResources);

    Ref<IconizedListCellLayout> bonusResourcesLayout;
    Ref<Node> arrowContainer;
    Ref<Node> bonusResourcesContainer;
};
