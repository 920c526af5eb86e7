#pragma once

#include <string_view>

class GameboardBottomPanel;
class Node;

/// The board's bottom bar, through which the shop, the map and the homebase steps lead off the board.
namespace FTUEBottomBar {

/// The bar of the board screen's bottom holder; null until it is built.
GameboardBottomPanel* Find();
/// Where the hand stands on the board: on the bar while its menu is closed, and on the button of that class once
/// the menu is open. Null when the bar or the button is missing.
Node* GetBoardTarget(const GameboardBottomPanel* bar, std::string_view buttonClass);

} // namespace FTUEBottomBar
