/*
 * Parses an animator's JSON into a controller whose states, parameters and targets are referred to
 * by index. Parser works in passes: parameters, the names of the states, their contents, then the
 * controller's own transitions, so that a transition may name a state that stands later. The
 * checks throw JsonError, which ends the parse. The result is shared as const and holds nothing of
 * a running animation; each Animator keeps its own time and parameters.
 */
#include "engine/motion/AnimatorController.h"

#include "engine/assets/Assets.h"
#include "engine/motion/KeyReader.h"

namespace {

using Controller = AnimatorController;

constexpr int MAX_FRAMES = 1000;

template <class Named>
int IndexOf(const std::vector<Named>& items, std::string_view name) {
    // Gives the first match, or NONE, which callers must test before they index with it.
    const auto found = std::ranges::find(items, name, &Named::name);
    return found == items.end() ? Controller::NONE : static_cast<int>(found - items.begin());
}

void RejectUnknownKeys(const Json& json, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : json.members())
        if (!Contains(known, key))
            throw JsonError(fmt::format("unknown key \"{}\"", key));
}

/// Visits the members of an object that may be absent; an error names the member.
template <class Visit>
void ForEachMember(const Json& json, std::string_view key, Visit visit) {
    if (const Json* object = json.Find(key))
        JsonReader::At(key, [&] {
            for (const Json::Member& member : object->members())
                JsonReader::At(member.first, [&] { visit(member.first, member.second); });
        });
}

Json::Array ItemsOf(const Json& json) {
    return json.isNull() ? Json::Array() : json.items();
}

int ReadParameterValue(const Json& json) {
    // A bool becomes 0 or 1, the same numbers that Animator stores and compares.
    return json.isBool() ? json.AsBool() : json.AsInt();
}

AnimatedValue ReadValue(const Json& json) {
    if (json.isBool())
        return AnimatedValue::Of(json.AsBool());
    if (json.isNumber())
        return AnimatedValue::Of(FromJson<float>(json));
    // The order of the tests settles what a string means: one that begins with # falls through to
    // the colour at the end, any other is the key of a sprite. An array of two is a vector; other
    // lengths are read as a colour too.
    if (json.isString() && !json.AsString().starts_with('#'))
        return {.sprite = json.AsString()};
    if (json.isArray() && json.items().size() == 2)
        return AnimatedValue::Of(FromJson<Vec2>(json));
    return AnimatedValue::Of(FromJson<Color>(json));
}

std::vector<Controller::Key> ReadFrames(const Json& json) {
    RejectUnknownKeys(json, {"frames", "count", "fps"});
    const int count = json["count"].AsInt();
    const float fps = FromJson<float>(json["fps"]);
    if (count < 1 || count > MAX_FRAMES || fps <= 0)
        throw JsonError("frames need a count and a rate above 0");
    // The last frame stands twice, so that it lasts as long as the others.
    std::vector<Controller::Key> keys;
    // A count of 3 at 10 fps gives keys at 0, 0.1, 0.2 and 0.3 that show frames 1, 2, 3 and 3, so
    // the track is 0.3 long.
    for (int i = 0; i <= count; ++i)
        keys.push_back({i / fps, {.sprite = json["frames"].AsString() + std::to_string(std::min(i + 1, count))}});
    return keys;
}

// Serves for one parse: the result is moved out at the end.
class Parser {
public:
    Controller Parse(const Json& json) {
        RejectUnknownKeys(json, {"parameters", "states", "transitions"});
        ForEachMember(json, "parameters", std::bind_front(&Parser::AddParameter, this));
        // All states stand in the list before any is read. StateIndex can then find later ones,
        // and the reference that ReadState holds into the list is not left dangling by its growth.
        ForEachMember(json, "states", [&](const std::string& name, const Json&) { m_result.states.push_back({name}); });
        if (m_result.states.empty())
            throw JsonError("there are no states");
        ForEachMember(json, "states", std::bind_front(&Parser::ReadState, this));
        m_result.transitions = ReadTransitions(json);
        // Has to come last, when the conditions of all transitions have been noted in
        // m_testedParameters.
        AddTriggersNamedAfterStates();
        return std::move(m_result);
    }

private:
    void AddParameter(const std::string& name, const Json& json) {
        using enum AnimatorParameterType;
        // Except for a trigger, the starting value settles the type: true makes a bool, 3 an
        // integer.
        if (json.StringOr() == "trigger")
            m_result.parameters.push_back({name, Trigger});
        else
            m_result.parameters.push_back({name, json.isBool() ? Bool : Integer, ReadParameterValue(json)});
    }

    void ReadState(const std::string& name, const Json& json) {
        RejectUnknownKeys(json, {"length", "loop", "restore", "tracks", "events", "transitions", "next"});
        Controller::State& state = m_result.states[StateIndex(name)];
        state.loop = json["loop"].BoolOr(false);
        state.restore = json["restore"].BoolOr(false);
        ForEachMember(json, "tracks", [&](const std::string& target, const Json& keys) {
            // The length grows to the last key or event, and a given length can only add to it:
            // keys up to 0.8, an event at 1.2 and a "length" of 1 make 1.2.
            state.length = std::max(state.length, state.tracks.emplace_back(ReadTrack(target, keys)).keys.back().time);
        });
        for (const Json& event : ItemsOf(json["events"])) {
            if (event.items().size() != 2)
                throw JsonError("an event is [time, handler]");
            state.events.push_back({FromJson<float>(event.items()[0]), event.items()[1].AsString()});
            state.length = std::max(state.length, state.events.back().time);
        }
        // Animator walks the events by count and stops at the first that is not due, so they must
        // stand in order of time.
        InsertionSort(state.events, [](const auto& a, const auto& b) { return a.time < b.time; });
        state.length = std::max(state.length, static_cast<float>(json["length"].DoubleOr(0)));
        // Without length there is nothing to repeat: Show would take fmod by 0, and RaiseDueEvents
        // would find an event at 0 due again without end.
        state.loop = state.loop && state.length > 0;

        state.transitions = ReadTransitions(json);
        // Goes after the state's own transitions, which are therefore tried first.
        if (const Json* next = json.Find("next"))
            state.transitions.push_back({.to = StateIndex(next->AsString()), .atEnd = true});
    }

    Controller::Track ReadTrack(const std::string& target, const Json& json) {
        auto keys = json.isObject() ? ReadFrames(json) : ReadKeys<Controller::Key>(json, ReadValue);
        if (keys.empty())
            throw JsonError("there are no keys");
        // A switch is kept as 0 or 1, and a blend between them would already count as on, so its
        // keys step. Keys and items are matched by index here.
        if (json.isArray())
            for (size_t i = 0; i < keys.size(); ++i)
                if (const Json& key = json.items()[i]; key.isArray() && key.items()[1].isBool())
                    keys[i].ease = Ease::Step;

        // The states share this list, so a target animated by several of them has one index and is
        // bound once.
        auto& targets = m_result.targets;
        if (!Contains(targets, target))
            targets.push_back(target);
        return {static_cast<int>(std::ranges::find(targets, target) - targets.begin()), std::move(keys)};
    }

    std::vector<Controller::Transition> ReadTransitions(const Json& owner) {
        std::vector<Controller::Transition> transitions;
        for (const Json& json : ItemsOf(owner["transitions"])) {
            RejectUnknownKeys(json, {"to", "when", "atEnd"});
            Controller::Transition transition{.to = StateIndex(json["to"].AsString()),
                                              .atEnd = json["atEnd"].BoolOr(false)};
            ForEachMember(json, "when", [&](const std::string& name, const Json& value) {
                const int parameter = m_result.FindParameter(name);
                if (parameter == Controller::NONE)
                    throw JsonError("unknown parameter");
                transition.conditions.push_back({parameter, ReadParameterValue(value)});
                m_testedParameters.push_back(parameter);
            });
            transitions.push_back(std::move(transition));
        }
        return transitions;
    }

    void AddTriggersNamedAfterStates() {
        // A trigger "jump" that no condition tests, beside a state "jump", starts that state from
        // any state, itself included. Such transitions stand behind the controller's own and are
        // tried after them.
        for (int i = 0; i < std::ssize(m_result.parameters); ++i) {
            const Controller::Parameter& parameter = m_result.parameters[i];
            const int state = m_result.FindState(parameter.name);
            if (parameter.type == AnimatorParameterType::Trigger && state != Controller::NONE &&
                !Contains(m_testedParameters, i))
                m_result.transitions.push_back({state, {{i, 1}}});
        }
    }

    int StateIndex(const std::string& name) const {
        const int index = m_result.FindState(name);
        if (index == Controller::NONE)
            throw JsonError(fmt::format("unknown state \"{}\"", name));
        return index;
    }

    Controller m_result;
    std::vector<int> m_testedParameters;
};

} // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Load(Assets& assets, const std::string& name) {
    return assets.Cached<const AnimatorController>(name, [&] {
        const std::string path = fmt::format("animators/{}.json", name);
        if (!assets.Exists(path))
            throw JsonError(fmt::format("unknown animator \"{}\"", name));
        try {
            return Parse(*assets.ReadJson(path));
        } catch (const JsonError& error) {
            // Puts the path in front, as errors from Parse do not name the file.
            throw JsonError(fmt::format("{}: {}", path, error.what()));
        }
    });
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const Json& json) {
    return std::make_shared<AnimatorController>(Parser().Parse(json));
}

int AnimatorController::FindState(std::string_view name) const {
    return IndexOf(states, name);
}

int AnimatorController::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}
