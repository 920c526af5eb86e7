/*
 * Counts frames and unscaled time, and about twice a second shows their quotient on a label that
 * it creates and destroys along with itself.
 */
#include "framework/performance/FPSCounter.h"

#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"

DESCRIBE(FPSCounter, Component);

namespace {

constexpr float SAMPLE_SECONDS = 0.5f;

} // namespace

void FPSCounter::OnCreate() {
    m_label = Template::Find("FPSCounterLabel").Instantiate<Label>();
}

void FPSCounter::OnUpdate() {
    ++m_frames;
    m_seconds += Time::unscaledDeltaTime();
    // Both sums restart with each display, so every figure covers its own sample: 30 frames in 0.5
    // seconds show "60 FPS".
    if (m_seconds >= SAMPLE_SECONDS && m_label)
        m_label->SetText(fmt::format("{:.0f} FPS", std::exchange(m_frames, 0) / std::exchange(m_seconds, 0)));
}

void FPSCounter::OnDestroy() {
    if (m_label)
        m_label->node().Destroy();
}
