#pragma once

#include <string>

#include "engine/core/Geometry.h"

class BaseDialog;
class BaseInvestmentLocator;
class Gameboard;
class GameboardTopPanel;
class NavigationBar;
class Node;
class ScrollView;
class TopHUDPanel;

/// The parts of the board that tutorials point at, hide and reveal. What is missing answers null, or is left alone.
namespace BoardViews {

Gameboard* GetBoard();
ScrollView* GetScrollView();
TopHUDPanel* GetTopHud();
GameboardTopPanel* GetTopBar();
NavigationBar* GetNavigationBar();
BaseInvestmentLocator* GetLocator(const std::string& investmentName);
/// Where the hand points at an investment's purchase button.
Node* GetPurchaseTarget(const std::string& investmentName);
/// What a player buys or runs at `node` on the board: the drawn bounds of the building whose button it is, or an
/// empty rectangle for a node that belongs to none.
Rect GetBuildingOf(const Node& node);
/// The dialog that the player deals with: the top one, or the one that the narrator speaks over.
BaseDialog* GetDialogInFront();
/// The part of the screen where what stands at `node` shows: for a node on the board, less the bars that are shown
/// over it.
Rect GetSight(const Node& node);

enum class Part { TrackedResource, SecondaryResource, PremiumResource, PrestigeArea, QuestArea, BottomBar };

void SetShown(std::initializer_list<Part> parts, bool shown);
inline void Show(std::initializer_list<Part> parts) {
    SetShown(parts, true);
}
inline void Hide(std::initializer_list<Part> parts) {
    SetShown(parts, false);
}

void SetAllAutomationButtonsActive(bool active);
void ShowAutomationButton(const std::string& investmentName);

} // namespace BoardViews
