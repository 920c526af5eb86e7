/*
 * Advances a clock within one state of the controller, writes the state's tracks to the bound
 * properties, raises its timed events and then takes at most one transition per late update. Bind
 * has to come first: it finds the properties and fills the parameters, and the other steps index
 * both by the controller's numbers. Enter switches states and Begin starts the new one, which
 * waits while the animator is off. Setting a parameter only stores it for the next late update to
 * test.
 */
#include "engine/motion/Animator.h"

#include "engine/motion/Curve.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ViewBinding.h"

template <>
struct Codec<std::shared_ptr<const AnimatorController>> : PlainCodec<std::shared_ptr<const AnimatorController>> {
    static void Read(const Json& json, std::shared_ptr<const AnimatorController>& value, JsonReader& reader) {
        // An object holds the controller itself; anything else is read as the name of one to load.
        value = json.isObject() ? AnimatorController::Parse(json)
                                : AnimatorController::Load(ViewBinder::AssetsOf(reader), json.AsString());
    }
    static Json Write(const std::shared_ptr<const AnimatorController>&, JsonWriter&) { return {}; }
};

DESCRIBE(Animator, Component, controller, skin, speed, unscaledTime);

namespace {

constexpr int NONE = AnimatorController::NONE;

/// Writes the key into `shown`, whose room is kept from frame to frame, so that a frame's show allocates nothing.
void WriteSkinned(std::string& shown, const std::string& key, const std::string& skin) {
    constexpr std::string_view PLACEHOLDER = "{skin}";
    shown.assign(key);
    // Replaces the first placeholder only: "hero_{skin}_1" in the skin "red" becomes "hero_red_1".
    if (const size_t at = shown.find(PLACEHOLDER); at != std::string::npos)
        shown.replace(at, PLACEHOLDER.size(), skin);
}

} // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> newController) {
    controller = std::move(newController);
    // Both flags fall before Enter, which would otherwise restore the old state's tracks by the
    // new controller's numbers.
    m_bound = m_begun = false;
    m_state = 0;
    if (Bind())
        Enter(0);
}

void Animator::SetSkin(const std::string& newSkin) {
    if (skin == newSkin)
        return;
    skin = newSkin;
    if (m_begun)
        Show();
}

void Animator::Play(std::string_view state) {
    if (Bind() && HasState(state))
        Enter(controller->FindState(state));
    else
        Log::Warning("The animator of {} has no state \"{}\".", node().name(), state);
}

bool Animator::HasState(std::string_view state) const {
    return controller && controller->FindState(state) != NONE;
}

std::string_view Animator::currentState() const {
    return controller ? state().name : std::string_view();
}

float Animator::normalizedTime() const {
    // Three seconds into a state of two give 1.5; a state without length counts as played once.
    return controller && state().length > 0 ? static_cast<float>(m_time / state().length) : 1;
}

void Animator::Rebind() {
    if (!Bind())
        return;
    ResetParameters(false);
    for (const AnimatedProperty& property : m_properties)
        property.Restore();
    Enter(0);
}

bool Animator::Turns(const Node& part) const {
    if (!m_bound)
        return false;
    for (size_t i = 0; i < m_properties.size(); ++i) {
        const std::string_view target = controller->targets[i];
        const size_t colon = target.find(':');
        const std::string_view property = colon == std::string_view::npos ? target : target.substr(colon + 1);
        if (property == "rotation" && m_properties[i].holder() == &part)
            return true;
    }
    return false;
}

int Animator::GetInteger(std::string_view name) const {
    const int parameter = m_bound ? controller->FindParameter(name) : NONE;
    return parameter == NONE ? 0 : m_parameters[parameter];
}

void Animator::OnEnable() {
    SetUpdating(true);
    // A component that was only switched off still has m_begun set, and goes on from where it
    // stopped without another stateEntered.
    if (Bind() && !m_begun)
        Begin();
}

void Animator::OnDisable() {
    if (!m_bound || node().activeInHierarchy())
        return;
    // Enter finds the animator off here, so the first state is set but waits for OnEnable to begin
    // it.
    ResetParameters(true);
    Enter(0);
}

void Animator::OnLateUpdate() {
    if (!m_bound)
        return SetUpdating(false);
    // The frame in which a state begins shows its time 0, so that frame's delta is not added.
    if (Time::frameCount() != m_beginFrame)
        m_time += std::max(speed, 0.f) * (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    Show();
    RaiseDueEvents();
    // A finished state stops updating once all its events are raised. The order of the tests
    // counts: a handler may have switched the animator off, and a transition taken here has
    // already started another state, whose length and events are not the ones to test.
    if (activeAndEnabled() && !TakeTransition() && !state().loop && m_time >= state().length)
        SetUpdating(m_eventsRaised < std::ssize(state().events));
}

bool Animator::Bind() {
    if (m_bound || !controller)
        return m_bound;
    m_bound = true;
    m_parameters.resize(controller->parameters.size());
    ResetParameters(false);
    m_properties.assign(controller->targets.size(), {});
    for (size_t i = 0; i < m_properties.size(); ++i) {
        try {
            // The rest values are read here, so binding has to come before anything is animated. A
            // target that fails is logged and keeps an empty property, on which Set and Restore do
            // nothing, so the indexes still match the controller's targets.
            m_properties[i] = AnimatedProperty::Find(node(), controller->targets[i]);
        } catch (const JsonError& error) {
            Log::Error("The animator of {}: {}", node().path(), error.what());
        }
    }
    return true;
}

void Animator::ResetParameters(bool onlyTriggers) {
    m_transitionsAsked = nullptr;
    for (int i = 0; i < std::ssize(m_parameters); ++i)
        if (!onlyTriggers || IsTrigger(i))
            m_parameters[i] = controller->parameters[i].initial;
}

void Animator::SetParameter(std::string_view name, int value) {
    const int parameter = Bind() ? controller->FindParameter(name) : NONE;
    if (parameter == NONE)
        Log::Warning("The animator of {} has no parameter \"{}\".", node().name(), name);
    else if (std::exchange(m_parameters[parameter], value) != value) {
        // A changed value may open a transition, so the remembered refusal goes, and an animator
        // that stopped at its state's end wakes up.
        m_transitionsAsked = nullptr;
        SetUpdating(true);
    }
}

void Animator::Enter(int newState) {
    // Must run before m_state changes, while state() still gives the state being left.
    if (std::exchange(m_begun, false) && state().restore)
        for (const auto& track : state().tracks)
            m_properties[track.target].Restore();
    m_state = newState;
    m_transitionsAsked = nullptr;
    m_time = 0;
    m_eventsRaised = 0;
    if (activeAndEnabled())
        Begin();
}

void Animator::Begin() {
    m_begun = true;
    m_beginFrame = Time::frameCount();
    SetUpdating(true);
    Show();
    // Raised last, so that a handler finds the new state already set and shown.
    stateEntered(state().name);
}

bool Animator::TakeTransition() {
    if (m_transitionsAsked == controller.get())
        return false;
    const auto usesTrigger = [this](const Transition& transition) {
        return std::ranges::any_of(transition.conditions,
                                   [this](auto condition) { return IsTrigger(condition.parameter); });
    };
    // The controller's transitions go before those of the state, and the first open one wins.
    for (const auto* transitions : {&controller->transitions, &state().transitions})
        for (const Transition& transition : *transitions) {
            // A bool or an integer goes on holding, and must not start its state anew every frame.
            const bool restarts = transition.to == m_state && !transition.atEnd && !usesTrigger(transition);
            if (restarts || !Allows(transition))
                continue;
            // Uses up the triggers of this transition; others stay set. Enter may call handlers of
            // stateEntered, and a trigger set there would be lost if this came after it.
            for (const auto& condition : transition.conditions)
                if (IsTrigger(condition.parameter))
                    m_parameters[condition.parameter] = 0;
            Enter(transition.to);
            return true;
        }
    // None can be taken until a parameter or the state changes, unless one waits for the state's end.
    const auto waitsForEnd = [](const std::vector<Transition>& transitions) {
        return std::ranges::any_of(transitions, &Transition::atEnd);
    };
    if (!waitsForEnd(controller->transitions) && !waitsForEnd(state().transitions))
        m_transitionsAsked = controller.get();
    return false;
}

bool Animator::Allows(const Transition& transition) const {
    const auto holds = [this](auto condition) { return m_parameters[condition.parameter] == condition.value; };
    return (!transition.atEnd || m_time >= state().length) && std::ranges::all_of(transition.conditions, holds);
}

bool Animator::IsTrigger(int parameter) const {
    return controller->parameters[parameter].type == AnimatorParameterType::Trigger;
}

void Animator::Show() {
    // A loop has a length above 0 by the parser's rule, so fmod gets no zero divisor.
    const float time = static_cast<float>(state().loop ? std::fmod(m_time, state().length) : m_time);
    const std::vector<std::vector<Sprite>>& sprites = KeySprites();
    for (size_t index = 0; index < state().tracks.size(); ++index) {
        const auto& track = state().tracks[index];
        // `from` must refer into the track's own keys, as its address gives the key's index below.
        // Channels blend, while a sprite is held until the next key.
        const auto [from, to, progress] = FindKeySpan(track.keys, time);
        m_shown.channels = Lerp(from.value.channels, to.value.channels, progress);
        const Sprite& found = sprites[index][&from - track.keys.data()];
        m_shown.found = found ? &found : nullptr;
        if (!found)
            WriteSkinned(m_shown.sprite, from.value.sprite, skin);
        m_properties[track.target].Set(m_shown);
    }
    // It points into m_keySprites, which a later call may rebuild.
    m_shown.found = nullptr;
}

const std::vector<std::vector<Sprite>>& Animator::KeySprites() {
    Assets& assets = Service<Assets>();
    auto& known = m_keySpritesFor;
    if (known.controller == controller && known.state == m_state && known.skin == skin && known.assets == &assets &&
        known.revision == assets.revision())
        return m_keySprites;
    known = {controller, m_state, skin, &assets, assets.revision()};
    m_keySprites.assign(state().tracks.size(), {});
    for (size_t index = 0; index < state().tracks.size(); ++index)
        for (const AnimatorController::Key& key : state().tracks[index].keys) {
            Sprite& found = m_keySprites[index].emplace_back();
            if (!key.value.sprite.empty()) {
                WriteSkinned(m_shown.sprite, key.value.sprite, skin);
                found = assets.FindSprite(m_shown.sprite);
            }
        }
    return m_keySprites;
}

// A handler may play another state or destroy the node, so every round looks at the animator afresh.
void Animator::RaiseDueEvents() {
    for (const int playing = m_state; activeAndEnabled() && m_state == playing && !state().events.empty();) {
        const int64_t count = std::ssize(state().events);
        // The count runs on through the loops: with 2 events and 5 raised, round is 2 and the next
        // event is the second. In a state of length 1.5, with that event at 0.5, it is due at 3.5.
        const int64_t round = m_eventsRaised / count;
        const auto& event = state().events[m_eventsRaised % count];
        if ((round > 0 && !state().loop) || round * double(state().length) + event.time > m_time)
            return;
        const int64_t raised = ++m_eventsRaised;
        RunLogged([&] {
            const BoundHandler handler = ViewBinder(node(), Service<Assets>()).FindHandler(event.handler);
            handler.method->call(*handler.target, handler.argument);
        });
        // Entering a state resets the count, so a difference shows that the handler started this
        // same state anew; its events wait for the next update.
        if (m_eventsRaised != raised)
            return;
    }
}
