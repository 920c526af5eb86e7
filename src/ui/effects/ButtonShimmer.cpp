/*
 * Sweeps a light over a button from a routine that runs while the component is enabled. The light
 * is created by the first run that outlasts the set-up delay and reused by later ones; disabling
 * stops the routine and hides the light.
 */
#include "ui/effects/ButtonShimmer.h"

#include "content/assets/AssetManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "framework/performance/QualitySettingsHelper.h"

DESCRIBE(ButtonShimmer, Component, shimmerLength, shimmerInterval, shimmerTweenTime);

namespace {

constexpr float SET_UP_DELAY = 1;

} // namespace

void ButtonShimmer::OnEnable() {
    m_routine = StartRoutine(Run());
}

void ButtonShimmer::OnDisable() {
    m_routine.Stop();
    m_sweep.Cancel();
    if (m_shimmer)
        m_shimmer->SetActive(false);
}

Routine ButtonShimmer::Run() {
    co_await RealSeconds(SET_UP_DELAY);
    if (Vazorodo::QualitySettingsHelper::IsLowEndDevice())
        co_return Destroy();
    if (!m_shimmer)
        Initialize();
    // The first wait leaves out the delay already spent: with an interval of 8 it lasts 7 seconds,
    // so the first sweep comes 8 seconds after enabling.
    for (co_await RealSeconds(shimmerInterval - SET_UP_DELAY);; co_await RealSeconds(shimmerInterval))
        Shimmer();
}

void ButtonShimmer::Initialize() {
    const Button* button = node().GetComponent<Button>();
    // Looked up before the light is attached, so the search among the children cannot return an
    // image of the light.
    m_buttonImage = button && button->image ? button->image.get() : node().GetComponentInChildren<Image>();
    m_shimmer = AssetManager::instance().InstantiateAsset("intro/Shimmer");
    if (!m_shimmer)
        return;
    m_shimmer->SetParent(&node());
    m_shimmer->SetPosition({});
    m_shimmer->SetActive(false);
    m_strip = m_shimmer->FindChild("ShContainer");
}

void ButtonShimmer::Shimmer() {
    if (!m_strip || !m_buttonImage)
        return;
    m_shimmer->SetActive(true);
    m_strip->SetPosition({});
    m_sweep.Cancel();
    // An image 200 wide and a length of 4 send the strip from 0 to 800.
    m_sweep =
        Tween::MoveX(*m_strip, m_buttonImage->node().size().x * shimmerLength, shimmerTweenTime).Loop(2).Unscaled();
}
