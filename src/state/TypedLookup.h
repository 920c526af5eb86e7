#pragma once

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/reflect/Object.h"

// Look-ups by class in a list of conditions, rewards or costs. A subclass counts, and a null entry does not.

template <class T, class Base>
std::vector<std::shared_ptr<T>> AllOfType(const std::vector<std::shared_ptr<Base>>& records) {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& record : records)
        if (auto typed = std::dynamic_pointer_cast<T>(record))
            found.push_back(std::move(typed));
    return found;
}

/// For a class of which the list should hold one: the first, after a warning when there are more.
template <class T, class Base>
std::shared_ptr<T> SoleOfType(const std::vector<std::shared_ptr<Base>>& records) {
    const auto found = AllOfType<T>(records);
    if (found.size() > 1)
        Log::Warning("Multiple instances of {} detected; the first instance was considered.", ClassNameOf<T>());
    return found.empty() ? nullptr : found.front();
}
