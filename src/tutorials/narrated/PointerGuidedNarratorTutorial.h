#pragma once

#include "engine/scene/Throttle.h"
#include "tutorials/TutorialUIPointer.h"
#include "tutorials/narrated/NarratorTutorial.h"

/// A narrator tutorial with a hand over its target. It ends when `CheckIsFinished` holds, not when its speech does.
class PointerGuidedNarratorTutorial : public NarratorTutorial {
public:
    /// In real seconds.
    static constexpr float REFRESH_INTERVAL = 0.2f;

    Routine Initialize() override;
    /// Puts the hand on the target, or hides it while there is none.
    virtual void RefreshNavPointer();
    TutorialUIPointer* navPointer() const { return m_navPointer; }
    /// The target of its hand while the hand is seen.
    std::vector<Ref<Node>> GetPointedTargets() const override;
    /// The buildings on the board whose buttons its hands point at.
    std::vector<Rect> GetPointedSubjects() const override;

protected:
    virtual bool CheckCanInitialize() const { return false; }
    virtual bool CheckIsFinished() const { return false; }
    virtual void PreInitialize() {}
    virtual Node* GetNavPointerTarget() const { return nullptr; }
    virtual Node* GetButtonPointerTarget() const { return nullptr; }

    void OnNarratorDialogClose() override {}
    void OnDestroy() override;

private:
    void OnUpdate() override;
    void RefreshButtonPointer();

    Ref<TutorialUIPointer> m_navPointer;
    Ref<Node> m_buttonPointer;
    Throttle m_refreshes = Throttle::Realtime();
};
