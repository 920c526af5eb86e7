#pragma once

#include "ui/doobers/Doober.h"

class Animator;
class BaseScreen;
class Button;
class ParticleSystem;

/// A doober that crosses the screen with an offer, and can be tapped.
class InteractableDoober : public Doober {
public:
    /// Where it is drawn while a screen covers the board.
    static constexpr const char* GAMEBOARD_CANVAS_SORTING = "UI - Gameboard";

    using DooberClickedDelegate = Event<InteractableDoober&>;
    /// Every tap of any flyover doober.
    static inline DooberClickedDelegate dooberClicked;

    void OnClick();
    /// Fades the picture from where it stands to `to`.
    void FadeDooberTo(float to, float duration, float delay);
    /// Removes the doober after so many seconds, unless it has flown off by then: a pooled icon that another flight
    /// has taken meanwhile is left alone.
    void RemoveAfter(float seconds);

    /// Counts the flights of this icon; a new one begins each time the pool hands it out.
    unsigned flight() const { return m_flight; }
    bool clicked() const { return m_animator != nullptr || m_clicked; }

    /// Bound to `OnClick` in the template.
    Ref<Button> button;
    Ref<ParticleSystem> clickPFX;
    /// Where it is drawn while the board is uncovered.
    std::string sortingLayerName;
    Ref<Image> skeletonGraphic;

    /// Set by the doober panel for each flight.
    std::string dooberName;
    /// The offer that the flight is for, which its feature reads back when the doober is tapped.
    std::shared_ptr<Object> offerConfig;

    void AssetPoolAwake() override;
    void AssetPoolRelease() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFlyoverAnimationEnded(Node* ended);
    void OnScreenUnloaded();
    void OnScreenLoaded(BaseScreen& screen);
    void OnPrestige();
    void SetSortingLayer(const std::string& layer);
    Routine FixCanvasAtEndOfFrame();

    Ref<Animator> m_animator;
    bool m_clicked = false;
    float m_ownAlpha = 1;
    unsigned m_flight = 0;
};
