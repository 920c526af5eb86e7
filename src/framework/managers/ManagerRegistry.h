#pragma once

#include <string_view>

#include "engine/scene/ViewBinding.h"
#include "framework/managers/BaseManager.h"

/// `DESCRIBE` for a manager, which also lets the game manager find it and its lifecycle routines by name. The
/// members are the fields that the first scene sets, if any.
#define DESCRIBE_MANAGER(Class, ...)                                                                                   \
    DESCRIBE(Class, Component __VA_OPT__(, ) __VA_ARGS__);                                                             \
    [[maybe_unused]] static const bool JOIN_TOKENS(registered, __COUNTER__) = ManagerRegistry::Register<Class>(#Class)

enum class ManagerMethodName { None, PreInitialize, Initialize, PreReset, Reset };
DESCRIBE_ENUM(ManagerMethodName, None, PreInitialize, Initialize, PreReset, Reset);

/// The managers that are part of this build.
class ManagerRegistry {
public:
    struct Entry {
        Component& (*instance)() = nullptr;
        /// A routine without a parameter ignores the argument.
        OrderedMap<ManagerMethodName, Routine (*)(bool argument)> routines;
    };

    static const Entry* Find(std::string_view className);

    template <class T>
    static bool Register(std::string_view className) {
        Entry& entry = Add(className);
        entry.instance = []() -> Component& { return T::instance(); };
        if constexpr (requires(T manager) { Takes(manager.PreInitialize()); })
            entry.routines[ManagerMethodName::PreInitialize] = [](bool) { return T::instance().PreInitialize(); };
        if constexpr (requires(T manager) { Takes(manager.Initialize()); })
            entry.routines[ManagerMethodName::Initialize] = [](bool) { return T::instance().Initialize(); };
        if constexpr (requires(T manager) { Takes(manager.PreReset(true)); })
            entry.routines[ManagerMethodName::PreReset] = [](bool argument) {
                return T::instance().PreReset(argument);
            };
        if constexpr (requires(T manager) { Takes(manager.Reset(true)); })
            entry.routines[ManagerMethodName::Reset] = [](bool argument) { return T::instance().Reset(argument); };
        else if constexpr (requires(T manager) { Takes(manager.Reset()); })
            entry.routines[ManagerMethodName::Reset] = [](bool) { return T::instance().Reset(); };
        return true;
    }

private:
    /// Tells routines from plain operations of the same name.
    static void Takes(Routine routine);
    static Entry& Add(std::string_view className);
};
