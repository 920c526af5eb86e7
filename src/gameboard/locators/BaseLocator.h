#pragma once

#include "framework/scene/GameObjectUtil.h"

/// An anchor: a named point of the board at which something is placed.
class BaseLocator : public Component {};

/// One point of a drone's path. The drone and its points share a parent.
class DroneLocator : public BaseLocator {};

namespace LocatorUtil {

/// The children named prefix + 1, prefix + 2 and so on, up to the first that is missing or is no T.
template <class T>
std::vector<Ref<T>> FindLocators(const Node* parent, std::string_view locatorPrefix, int locatorMax,
                                 bool suppressDebugLog = true) {
    std::vector<Ref<T>> found;
    for (int number = 1; number <= locatorMax; ++number) {
        const std::string name = std::string(locatorPrefix) + std::to_string(number);
        T* locator = GameObjectUtil::FindChildComponent<T>(parent, name, suppressDebugLog);
        if (!locator)
            break;
        found.push_back(locator);
    }
    return found;
}

/// Null for an index outside the list.
template <class T>
T* At(const std::vector<Ref<T>>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index].get() : nullptr;
}

} // namespace LocatorUtil
