#pragma once

#include "framework/BaseBehaviour.h"

/// One picture of an `AmountVisualizationBehaviour`.
class AmountVisualizationElement : public BaseBehaviour {
public:
    static constexpr float TWEEN_SCALE_TIME = 0.09f;

    bool visible() const { return m_visible; }
    bool animating() const { return m_growthStart.has_value(); }
    void Reset();
    /// It grows in after the delay, and vanishes at once.
    void SetVisible(bool isVisible, float delayTime, bool animate);
    void SetColor(Color color);

    Ref<Image> image;

private:
    void OnUpdate() override;
    void ShowAtScale(float scale);

    bool m_visible = false;
    std::optional<double> m_growthStart;
};

/// Shows a fraction as a number of small pictures.
class AmountVisualizationBehaviour : public BaseBehaviour {
public:
    static constexpr float DELAY_TIME_PER_APPEARING_ELEMENT = 0.09f;

    /// Collects the container's children, and hides them.
    void Populate();
    /// Any fraction above 0 shows at least one element.
    void RefreshPercentage(float percentage);
    int totalElements() const { return static_cast<int>(m_elements.size()); }

    Ref<Node> elementsContainer;

private:
    std::vector<Ref<AmountVisualizationElement>> m_elements;
};
