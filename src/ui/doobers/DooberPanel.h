#pragma once

#include "engine/scene/Template.h"
#include "ui/doobers/DooberConfig.h"

class Doober;
class InteractableDoober;

/// The layer on which reward icons and tappable flyovers fly. Features reach it through the view manager.
class DooberPanel : public Component {
public:
    static constexpr int MAX_DOOBERS = 10;

    struct FlyoverPath {
        Ref<Node> start;
        Ref<Node> end;
    };

    // Both carry the doober name.
    static inline Event<const std::string&> dooberAnimationStartedEvent;
    static inline Event<const std::string&> dooberAnimationEndedEvent;
    /// Carries the last icon of a flyover batch; null when that is gone or flies for somebody else by then.
    static inline Event<Node*> dooberFlyoverAnimationEndedEvent;

    /// The flight, which ends once the last icon has landed; none without a target.
    RoutineHandle AddDoobers(const std::string& name, Sprite sprite, int amount, Node* origin);
    void AddFlyoverDoobers(const std::string& name, int amount, std::shared_ptr<Object> offerConfig);

    /// From the first active `IDooberTarget` of the canvas that takes the name.
    Node* FindDooberTarget(std::string_view name) const;
    Vec2 GetPositionRelative(const Node* other) const;

    void PlayAllInteractableDooberMoveAnimations(bool play);
    int GetNumInteractableDoobersOnScreen() const;
    void DismissAllInteractableDoobers();

    Template dooberPrefab;
    Ref<Node> flyoverDooberContainer;
    std::vector<FlyoverPath> flyoverLocators;

private:
    struct Batch {
        Template prefab;
        DooberConfig config;
        Ref<Node> target;
        std::shared_ptr<Object> offerConfig;
    };

    Routine FlyBatch(Batch batch);
    Doober* Spawn(const Batch& batch);
    static Node* StillOnFlight(Node* icon, unsigned flight);
    std::vector<InteractableDoober*> FindFlyovers(std::string_view caller) const;
};
