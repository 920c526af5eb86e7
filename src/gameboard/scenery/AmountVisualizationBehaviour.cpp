/*
 * Shows a fraction by letting small pictures grow in one after another. Populate must run first,
 * since it collects the elements that RefreshPercentage goes through. Each element animates
 * itself: SetVisible sets the start time and turns updates on, and OnUpdate turns them off at full
 * size.
 */
#include "gameboard/scenery/AmountVisualizationBehaviour.h"

#include "content/audio/AudioManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"

DESCRIBE(AmountVisualizationElement, BaseBehaviour, image);
DESCRIBE(AmountVisualizationBehaviour, BaseBehaviour, elementsContainer);

void AmountVisualizationElement::Reset() {
    m_visible = false;
    ShowAtScale(0);
}

void AmountVisualizationElement::SetVisible(bool isVisible, float delayTime, bool animate) {
    // An unchanged wish returns here, so a repeated refresh does not restart a growth under way.
    if (std::exchange(m_visible, isVisible) == isVisible)
        return;
    ShowAtScale(isVisible && !animate ? 1 : 0);
    if (isVisible && animate && image) {
        m_growthStart = Time::time() + delayTime;
        SetUpdating(true);
    }
}

void AmountVisualizationElement::SetColor(Color color) {
    BaseBehaviour::SetColor(image, color);
}

void AmountVisualizationElement::ShowAtScale(float scale) {
    m_growthStart.reset();
    SetUpdating(false);
    if (image)
        image->node().SetScale(scale);
}

void AmountVisualizationElement::OnUpdate() {
    if (!m_growthStart)
        return;
    const float progress = static_cast<float>(Time::time() - *m_growthStart) / TWEEN_SCALE_TIME;
    // Progress is negative until the delay has passed, and is held at 0. Halfway, 0.045 after the
    // start, the scale is 0.5.
    if (progress < 1)
        return image->node().SetScale(std::max(progress, 0.0f));
    ShowAtScale(1);
    AudioManager::instance().PlayEffect(className(), false, true);
}

void AmountVisualizationBehaviour::Populate() {
    m_elements.clear();
    if (!elementsContainer)
        return;
    for (const Node* child : elementsContainer->children()) {
        if (auto* element = child->GetComponent<AmountVisualizationElement>()) {
            element->Reset();
            m_elements.push_back(element);
        }
    }
}

void AmountVisualizationBehaviour::RefreshPercentage(float percentage) {
    // Rounds up: 5 elements at 0.5 give 2.5, so 3 are shown.
    const float shown = std::ceil(static_cast<float>(totalElements()) * percentage);
    float delay = 0;
    for (int index = 0; index < totalElements(); ++index) {
        const bool visible = static_cast<float>(index) < shown;
        // Must be read before SetVisible changes the flag. Going from 2 to 4 elements, the third
        // starts at once and the fourth 0.09 later.
        const bool appears = visible && !m_elements[index]->visible();
        m_elements[index]->SetVisible(visible, delay, node().activeInHierarchy());
        if (appears)
            delay += DELAY_TIME_PER_APPEARING_ELEMENT;
    }
}
