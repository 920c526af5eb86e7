#pragma once

#include "engine/reflect/Enum.h"
#include "framework/ICellData.h"
#include "state/IEffect.h"
#include "state/prerequisites/IPrerequisite.h"

/// What a further activation does: start the time again (`None`), add to it (`Duration`), or start it again and
/// strengthen the effects (`Effects`).
enum class AbilityStackType { None, Duration, Effects };
DESCRIBE_ENUM(AbilityStackType, None, Duration, Effects);

/// A named, timed boost. Times are in seconds.
struct AbilityConfig : ICellData {
    std::string GetId() const override { return name; }
    AbilityStackType stackType() const { return stack.value_or(AbilityStackType::Duration); }

    std::string name;
    std::string category;
    /// Runs from the ability's end.
    int cooldown = 0;
    /// The longest run inside one window; 0 or less for no limit.
    int maxDuration = 0;
    /// How long before a window ends an activation may start the next one.
    int maxDurationResetWindow = 0;
    bool permanent = false;
    /// Optional, since reading skips a first enumerator where a member has another default.
    std::optional<AbilityStackType> stack;
    /// Activation does not test these.
    Prerequisites prereqs;
    EffectList effects;
};

struct AbilitiesConfig {
    std::vector<std::shared_ptr<AbilityConfig>> abilities;
};
