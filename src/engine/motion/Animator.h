#pragma once

#include "engine/motion/AnimatorController.h"
#include "engine/scene/Component.h"

class Assets;

/// Runs a state machine whose states animate the nodes below it (see docs/motion.md). Disabling the component holds it
/// where it is; deactivating its node sends it back to the first state, with its bools and integers as they were.
class Animator : public Component {
public:
    /// A template gives the name of a file in "animators/", or the same JSON in place.
    std::shared_ptr<const AnimatorController> controller;
    /// Stands for "{skin}" in the keys of sprites.
    std::string skin;
    float speed = 1;
    bool unscaledTime = false;

    /// Carries the state's name.
    Event<const std::string&> stateEntered;

    /// Shows the current moment in that skin.
    void SetSkin(const std::string& newSkin);
    void SetController(std::shared_ptr<const AnimatorController> newController);

    /// Starts the state anew, and shows its first moment at once. An unknown one is a warning.
    void Play(std::string_view state);
    bool HasState(std::string_view state) const;
    /// Empty without a controller.
    std::string_view currentState() const;
    bool IsInState(std::string_view state) const { return currentState() == state; }
    /// How often the current state has played: 0.5 half way through the first time.
    float normalizedTime() const;
    /// Gives the parameters and all that is animated their first values, and goes to the first state.
    void Rebind();
    /// Whether a state of it turns that node, so that the node's bounds swing with its rotation.
    bool Turns(const Node& part) const;

    // These take effect at the end of this frame's updates. An unknown parameter is a warning.

    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetParameter(name, 1); }
    void SetBool(std::string_view name, bool value) { SetParameter(name, value); }
    void SetInteger(std::string_view name, int value) { SetParameter(name, value); }
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    int GetInteger(std::string_view name) const;

protected:
    void OnCreate() override { Bind(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    using Transition = AnimatorController::Transition;

    void OnLateUpdate() override;

    bool Bind();
    void ResetParameters(bool onlyTriggers);
    void SetParameter(std::string_view name, int value);
    const AnimatorController::State& state() const { return controller->states[m_state]; }
    void Enter(int state);
    void Begin();
    bool TakeTransition();
    bool Allows(const Transition& transition) const;
    bool IsTrigger(int parameter) const;
    void Show();
    /// The sprites that the current state's keys show in the current skin, by track and key; null where a key shows
    /// none or an unknown one. Found again when the state, the skin or the sprites at hand change.
    const std::vector<std::vector<Sprite>>& KeySprites();
    void RaiseDueEvents();

    std::vector<AnimatedProperty> m_properties;
    /// The value that a track is given, kept to reuse its sprite key's room.
    AnimatedValue m_shown;
    std::vector<std::vector<Sprite>> m_keySprites;
    /// What `m_keySprites` were found for.
    struct {
        std::shared_ptr<const AnimatorController> controller;
        int state = AnimatorController::NONE;
        std::string skin;
        const Assets* assets = nullptr;
        unsigned revision = 0;
    } m_keySpritesFor;
    std::vector<int> m_parameters;
    /// The controller whose transitions were all found closed with these parameters in this state, none of them
    /// waiting for its end; null while they may open.
    const AnimatorController* m_transitionsAsked = nullptr;
    bool m_bound = false;
    int m_state = 0;
    /// False while the state waits for the animator to be switched on.
    bool m_begun = false;
    uint64_t m_beginFrame = 0;
    double m_time = 0;
    /// Counted through the loops of the current state.
    int64_t m_eventsRaised = 0;
};
