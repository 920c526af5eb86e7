#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/AnimatedProperty.h"
#include "engine/motion/Ease.h"

class Assets;
class Json;

enum class AnimatorParameterType { Trigger, Bool, Integer };

/// The states, clips and transitions of an animator, as a file in "animators/" gives them (see docs/motion.md).
struct AnimatorController {
    static constexpr int NONE = -1;

    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        int initial = 0;
    };
    struct Condition {
        int parameter;
        int value;
    };
    struct Transition {
        int to = NONE;
        std::vector<Condition> conditions;
        /// Waits until the state has played to its end once.
        bool atEnd = false;
    };
    struct Key {
        float time;
        AnimatedValue value;
        Ease ease = Ease::Linear;
    };
    struct Track {
        /// An index into `targets`.
        int target;
        std::vector<Key> keys;
    };
    struct KeyEvent {
        float time;
        std::string handler;
    };
    struct State {
        std::string name;
        float length = 0;
        bool loop = false;
        /// On leaving, what the state animated gets the template's values back.
        bool restore = false;
        std::vector<Track> tracks;
        std::vector<KeyEvent> events;
        std::vector<Transition> transitions;
    };

    /// Both throw a `JsonError` that names the place of a fault.
    static std::shared_ptr<const AnimatorController> Load(Assets& assets, const std::string& name);
    static std::shared_ptr<const AnimatorController> Parse(const Json& json);

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

    std::vector<Parameter> parameters;
    /// The first is the one in which an animator starts.
    std::vector<State> states;
    /// From any state.
    std::vector<Transition> transitions;
    /// Every property that a track animates.
    std::vector<std::string> targets;
};
