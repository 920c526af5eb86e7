#pragma once

#include <string>

#include "engine/reflect/TypeInfo.h"

/// Takes the player from wherever they are to one of the full screens.
namespace DeepLinkHelper {

/// The shop is closed to links until the first tutorials are done.
bool CanLinkToShop();
/// A link may take the player to the shop, or the shop is shown already and only scrolls.
bool CanReachShop();
/// Opens the shop at a category, and reports it. An empty origin stands for the view in front.
void LoadShopScreen(const std::string& categoryName = {}, std::string origin = {},
                    const std::string& subNavElement = {});
void LoadWorldMapScreen();
void LoadWorkerScreen();
/// By the exact name of the screen's class.
void LoadScreenByName(const std::string& screenName);

/// For the shop, the map and the worker screen, and classes derived from them.
void LoadScreen(const TypeInfo& screenType);
template <class T>
void LoadScreen() {
    LoadScreen(TypeOf<T>());
}

} // namespace DeepLinkHelper
