/*
 * Keeps up to two pointers on targets that subclasses supply, and ends the tutorial by a condition
 * they check. The start polls until the subclass is ready and then hands over to the narrator's
 * start. From then on a throttled update first tests for the end and then moves the pointers.
 */
#include "tutorials/narrated/PointerGuidedNarratorTutorial.h"

#include "content/assets/PrefabManager.h"
#include "engine/scene/ViewBinding.h"
#include "framework/game/GameManager.h"
#include "tutorials/BoardViews.h"

DESCRIBE(PointerGuidedNarratorTutorial, NarratorTutorial);

Routine PointerGuidedNarratorTutorial::Initialize() {
    // A goal that is already met ends the tutorial before any wait, speech or pointer.
    if (CheckIsFinished())
        co_return OnFinished(false);
    // The default answer is false, so a subclass has to override the check for its speech to
    // start.
    while (!CheckCanInitialize())
        co_await Seconds(POLL_INTERVAL);
    PreInitialize();
    co_await NarratorTutorial::Initialize();
}

void PointerGuidedNarratorTutorial::OnUpdate() {
    if (!m_initialized || !GameManager::IsReady() || !m_refreshes.Every(REFRESH_INTERVAL))
        return;
    if (CheckIsFinished())
        return OnFinished(true);
    RefreshNavPointer();
    RefreshButtonPointer();
}

void PointerGuidedNarratorTutorial::RefreshNavPointer() {
    if (m_config->navPointerDisabled)
        return;
    Node* target = GetNavPointerTarget();
    // The hand is made at the first target and then moved from parent to parent. Without a target
    // it is only hidden.
    if (target && !m_navPointer) {
        m_navPointer = TutorialUIPointer::AddTo(*target);
        if (m_navPointer)
            m_navPointer->KeepInSight();
    } else if (target && m_navPointer->node().parent() != target) {
        m_navPointer->node().SetParent(target);
    }
    if (m_navPointer)
        m_navPointer->SetActive(target != nullptr);
}

std::vector<Ref<Node>> PointerGuidedNarratorTutorial::GetPointedTargets() const {
    if (!m_navPointer || !m_navPointer->node().activeInHierarchy() || !m_navPointer->IsVisible())
        return {};
    return {m_navPointer->node().parent()};
}

std::vector<Rect> PointerGuidedNarratorTutorial::GetPointedSubjects() const {
    std::vector<Rect> subjects;
    for (const Ref<Node>& target : GetPointedTargets())
        if (const Rect building = target ? BoardViews::GetBuildingOf(*target) : Rect{}; !building.empty())
            subjects.push_back(building);
    return subjects;
}

void PointerGuidedNarratorTutorial::RefreshButtonPointer() {
    Node* target = GetButtonPointerTarget();
    if (!target) {
        // Unlike the hand, this pointer is destroyed when its target goes, and the next target
        // gets a new one.
        if (m_buttonPointer)
            m_buttonPointer->Destroy();
        return;
    }
    if (!m_buttonPointer)
        m_buttonPointer = PrefabManager::instance().AddChildPrefab(target, m_config->buttonPointerPrefabName);
    if (!m_buttonPointer)
        return;
    if (m_buttonPointer->parent() != target)
        m_buttonPointer->SetParent(target);
    // Follows the change of parent, since a local position is relative to it.
    m_buttonPointer->SetLocalPosition(m_config->buttonPointerOffset);
    m_buttonPointer->SetScale(m_config->buttonPointerScale);
}

// The pointers hang under their targets and not under the tutorial, so they have to be removed
// explicitly.
void PointerGuidedNarratorTutorial::OnDestroy() {
    NarratorTutorial::OnDestroy();
    if (m_navPointer)
        m_navPointer->node().Destroy();
    if (m_buttonPointer)
        m_buttonPointer->Destroy();
}
