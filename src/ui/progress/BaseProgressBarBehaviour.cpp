/*
 * Keeps a value within a range and drives a slider, a label and the fill's colour from it, leaving
 * the slider's drawing to subclasses. A changed value or bound is shown at once. A tween value
 * instead turns updates on, and these move the current value towards it frame by frame until it
 * arrives or a jump ends the glide. Both ways go through `Refresh`, so bar, text and colour change
 * together.
 */
#include "ui/progress/BaseProgressBarBehaviour.h"

#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtil.h"

DESCRIBE(BaseProgressBarBehaviour, Component, icon, fill, label, minValueText, maxValueText, smoothTime,
         clampToMaxValue, wholeNumbers, percentProgress, fillingBarColor, filledBarColor);

namespace {

/// A glide only ever nears its target, so it ends within this fraction of the bar.
constexpr float GLIDE_TOLERANCE = 1e-4f;
constexpr float PULSE_ALPHA = 0.3f;
constexpr float PULSE_SECONDS = 0.75f;

std::string NumberText(double value) {
    return fmt::format("{:.15G}", value);
}

} // namespace

void BaseProgressBarBehaviour::SetCurrentValue(double value) {
    // Comes before the equality test, so that setting the value already shown still ends a glide.
    m_tweenValue = NO_GLIDE;
    if (value == m_currentValue)
        return;
    m_currentValue = Clamped(value, 0);
    Refresh();
}

void BaseProgressBarBehaviour::SetMinValue(double value) {
    if (std::exchange(m_minValue, value) == value)
        return;
    if (minValueText)
        minValueText->SetText(NumberText(value));
    Refresh();
}

void BaseProgressBarBehaviour::SetMaxValue(double value) {
    // The current value is not clamped anew here; that happens when a value is set or glides.
    if (std::exchange(m_maxValue, value) == value)
        return;
    if (maxValueText)
        maxValueText->SetText(NumberText(value));
    Refresh();
}

void BaseProgressBarBehaviour::SetTweenValue(double value) {
    m_tweenValue = Clamped(value, 0);
    m_dampVelocity = 0;
    SetUpdating(true);
}

Sprite BaseProgressBarBehaviour::iconSprite() const {
    return icon ? icon->sprite : nullptr;
}

void BaseProgressBarBehaviour::SetIconSprite(Sprite sprite) {
    if (icon)
        icon->sprite = std::move(sprite);
}

Sprite BaseProgressBarBehaviour::fillSprite() const {
    return fill ? fill->sprite : nullptr;
}

Color BaseProgressBarBehaviour::fillColor() const {
    return fill ? fill->color : Color::White();
}

void BaseProgressBarBehaviour::SetFillColor(Color color) {
    if (fill)
        fill->color = color;
}

void BaseProgressBarBehaviour::Refresh() {
    RefreshSlider();
    if (label)
        label->SetText(textFormatter ? textFormatter(*this) : FormatDefaultText());
    RefreshProgressBarColor();
}

void BaseProgressBarBehaviour::StartAnimation() {
    // A second pulse would otherwise record a half-faded colour as the one to restore.
    if (!fill || m_pulse.running())
        return;
    m_startColor = fill->color;
    m_pulse = Tween::Tint(*fill, m_startColor.WithAlpha(PULSE_ALPHA), PULSE_SECONDS).PingPong();
}

void BaseProgressBarBehaviour::StopAnimation() {
    // Without a running pulse, `m_startColor` may be unset or out of date, so the fill is left as
    // it is.
    if (m_pulse.running())
        SetFillColor(m_startColor);
    m_pulse.Cancel();
}

std::string BaseProgressBarBehaviour::FormatDefaultText() const {
    if (percentProgress) {
        // Reaching the maximum counts as 100, which also covers a maximum of 0 and so avoids
        // dividing by it.
        const bool below = std::abs(m_currentValue) < std::abs(m_maxValue);
        const float percent = below ? static_cast<float>(m_currentValue / m_maxValue) * 100 : 100;
        // As the player's language writes a percentage: "42%", in German "42 %".
        return StringUtil::AppendPercent(wholeNumbers ? std::to_string(static_cast<int>(percent))
                                                      : StringUtil::FormatFixed(percent, 1, 1));
    }
    // Rounds only the text. Halves go to the even number in the default rounding mode, so 2.5
    // reads as 2.
    const auto text = [this](double value) { return NumberText(wholeNumbers ? std::nearbyint(value) : value); };
    return text(m_currentValue) + "/" + text(m_maxValue);
}

float BaseProgressBarBehaviour::FractionOf(double value) const {
    if (m_maxValue == m_minValue)
        return m_maxValue > 0 && value >= m_maxValue ? 1 : 0;
    // Not clamped: in a range from 10 to 20, 15 gives 0.5 and 25 gives 1.5.
    return static_cast<float>((value - m_minValue) / (m_maxValue - m_minValue));
}

void BaseProgressBarBehaviour::OnUpdate() {
    // The negated comparison also stops updates for NaN.
    if (!(m_tweenValue >= 0))
        return SetUpdating(false);
    // A glide to the value already shown ends without raising the event.
    if (m_tweenValue == m_currentValue) {
        m_tweenValue = NO_GLIDE;
    } else {
        Glide();
        OnTweenListeners(*this);
    }
    Refresh();
}

void BaseProgressBarBehaviour::Glide() {
    // Clamped in each frame, so that bounds changed during the glide take effect.
    const double target = Clamped(m_tweenValue, m_minValue);
    const float goal = FractionOf(target);
    const float fraction = SmoothDamp(FractionOf(m_currentValue), goal, m_dampVelocity, smoothTime, Time::deltaTime());

    double value = target;
    // The glide works on fractions, so the tolerance scales with the range: from 0 to 1000, it
    // jumps the last 0.1. An empty or inverted range jumps straight to the target.
    if (m_maxValue > m_minValue && std::abs(fraction - goal) > GLIDE_TOLERANCE) {
        const bool rising = target > m_currentValue;
        const double step = StepValue(std::lerp(m_minValue, m_maxValue, double(fraction)), rising);
        // An overridden `StepValue` may overshoot, so the step is held at the target.
        value = rising ? std::min(step, target) : std::max(step, target);
    }
    m_currentValue = Clamped(value, m_minValue);
    // Exact comparison works because the last step assigns the target itself.
    if (m_currentValue == target)
        m_tweenValue = NO_GLIDE;
}

double BaseProgressBarBehaviour::Clamped(double value, double least) const {
    // The maximum is applied last and wins over a larger `least`. With a floor of 0 and a maximum
    // of 100, 120 becomes 100, and both -5 and NaN become 0.
    return clampToMaxValue ? std::fmin(std::fmax(value, least), m_maxValue) : value;
}

void BaseProgressBarBehaviour::RefreshProgressBarColor() {
    if (fillingBarColor.a <= 0 || filledBarColor.a <= 0)
        return;
    // With whole numbers, 99.6 of 100 gives -0.4, which rounds to zero and already takes the
    // filled colour.
    const double excess = m_currentValue - m_maxValue;
    SetFillColor((wholeNumbers ? std::nearbyint(excess) : excess) >= 0 ? filledBarColor : fillingBarColor);
}
