#include "tutorials/TutorialUIPointer.h"

#include <cmath>

#include "content/assets/PrefabManager.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "tutorials/TutorialManager.h"

DESCRIBE(TutorialUIPointer, BaseBehaviour, canvas, canvasGroup, image, hoverHeight, hoverSpeedMultiplier, OnClick);

TutorialUIPointer* TutorialUIPointer::AddTo(Node& parent) {
    Node* hand = PrefabManager::instance().AddChildPrefab(&parent, TutorialManager::POINTER_TOP_DOWN_PREFAB_NAME);
    return hand ? hand->GetComponent<TutorialUIPointer>() : nullptr;
}

void TutorialUIPointer::OnUpdate() {
    const auto swing = static_cast<float>(std::sin(Time::time() * hoverSpeedMultiplier));
    image->SetPosition({0, m_restingHeight + swing * hoverHeight});
}

void TutorialUIPointer::SetPointingUp(bool pointingUp) {
    if (m_rotating || pointingUp == m_pointingUp)
        return;
    m_pointingUp = pointingUp;
    m_rotating = true;
    const float from = pointingUp ? 0 : -180;
    Tween::Value(*this, from, from - 180, TWEEN_ROTATE_TIME, [this](float degrees) {
        image->SetRotation(degrees);
    }).OnComplete([this] { m_rotating = false; });
}

void TutorialUIPointer::SetCanvasSorting(const std::string& layerName) {
    if (!layerName.empty())
        canvas->sortingLayer = layerName;
}

const std::string& TutorialUIPointer::GetCanvasSortingString() const {
    return canvas->sortingLayer;
}

void TutorialUIPointer::SetOnClick(Action onClick) {
    if (!onClick)
        return;
    m_onClick = std::move(onClick);
    canvasGroup->blocksRaycasts = true;
}

void TutorialUIPointer::OnClick() {
    if (const Action onClick = m_onClick)
        onClick();
}
