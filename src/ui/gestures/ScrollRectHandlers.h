#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Throttle.h"
#include "engine/scene/ViewEvent.h"

class Animator;
class ScrollView;

/// Notices when the scroll view on its node begins and ends a movement, and can hold the animators below it meanwhile.
class ScrollMovementWatcher : public Component {
public:
    /// Real seconds between two looks at the position.
    static constexpr float UPDATE_INTERVAL = 0.1f;

    bool isMoving() const { return m_isMoving; }
    bool areAnimatorsDisabled() const { return m_areAnimatorsDisabled; }

    ViewEvent<> onBeginMoveCallbacks;
    ViewEvent<> onEndMoveCallbacks;
    /// The least change of the normalized position between two looks that counts.
    float moveThreshold;

protected:
    explicit ScrollMovementWatcher(float threshold) : moveThreshold(threshold) {}

    virtual bool HoldsAnimators() const = 0;
    virtual void Trace(std::string_view) const {}

private:
    void OnStart() override;
    void OnUpdate() override;
    void SetMoving(bool moving);
    void DisableAnimators();
    void ReenableAnimators();

    Ref<ScrollView> m_scrollRect;
    std::vector<Ref<Animator>> m_disabledAnimators;
    Vec2 m_lastPosition;
    Throttle m_looks = Throttle::Realtime();
    bool m_isMoving = false;
    bool m_areAnimatorsDisabled = false;
};

class ScrollRectMoveHandler : public ScrollMovementWatcher {
public:
    ScrollRectMoveHandler() : ScrollMovementWatcher(0.005f) {}

    bool disableAnimatorsDuringMove = true;

private:
    bool HoldsAnimators() const override { return disableAnimatorsDuringMove; }
};

/// Notices slower movements too, and logs them.
class ScrollRectDragHandler : public ScrollMovementWatcher {
public:
    ScrollRectDragHandler() : ScrollMovementWatcher(0.0005f) {}

    bool isDragging() const;

    bool disableAnimatorsDuringDrag = true;

private:
    bool HoldsAnimators() const override { return disableAnimatorsDuringDrag; }
    void Trace(std::string_view line) const override { Log::Info(line); }
};

/// Caps how far a scroll view can be pulled over its ends.
class ScrollRectElasticityLimiter : public Component {
public:
    Ref<ScrollView> scrollRect;
    /// In units of the normalized position.
    float elasticLimit = 0.05f;

private:
    void OnStart() override;
    void Limit();
};
