#pragma once

#include "engine/scene/Template.h"
#include "gameboard/GameboardPanel.h"

class GameboardTopPanel;

/// The place of the top bar in the board screen. Until it is populated, its other operations do nothing.
class TopHUDPanel : public BaseBehaviour {
public:
    /// Makes the bar anew.
    void Populate(const GameboardPanel::Options& options);
    void Reload(const GameboardPanel::Options& options);
    void HideHUD();

    // The first tutorials reveal the bar piece by piece.
    void SetQuestHUDHidden(bool hidden);
    void SetTrackedResourceContainerHidden(bool hidden);
    void SetSecondaryResourceContainerHidden(bool hidden);
    void SetPremiumResourceContainer(bool hidden);
    void SetPrestigeLevelContainerHidden(bool hidden);

    Template topPanelPrefab;
    /// The bar of an event's board, when it has one of its own.
    Template eventTopPanelPrefab;
    Ref<GameboardTopPanel> topPanelInstance;

private:
    template <class Part>
    void SetHidden(Ref<Part> GameboardTopPanel::* part, bool hidden);
};
