#pragma once

#include "engine/assets/Sprite.h"
#include "engine/motion/Tween.h"

class Image;
class Label;

/// A value between a minimum and a maximum, with its text, that can glide to a new value on scaled time.
class BaseProgressBarBehaviour : public Component {
public:
    double currentValue() const { return m_currentValue; }
    /// Jumps there, and ends a glide.
    void SetCurrentValue(double value);
    double minValue() const { return m_minValue; }
    void SetMinValue(double value);
    double maxValue() const { return m_maxValue; }
    void SetMaxValue(double value);
    /// Negative while the bar does not glide.
    double tweenValue() const { return m_tweenValue; }
    /// Glides there.
    void SetTweenValue(double value);

    Sprite iconSprite() const;
    void SetIconSprite(Sprite sprite);
    Sprite fillSprite() const;
    Color fillColor() const;
    void SetFillColor(Color color);

    void Refresh();
    virtual void ShowProgress(bool show) = 0;
    /// Pulses the fill until `StopAnimation`.
    void StartAnimation();
    void StopAnimation();

    /// Raised in each frame of a glide.
    Event<BaseProgressBarBehaviour&> OnTweenListeners;
    /// Replaces the default text.
    std::function<std::string(const BaseProgressBarBehaviour&)> textFormatter;

    Ref<Image> icon;
    Ref<Image> fill;
    Ref<Label> label;
    Ref<Label> minValueText;
    Ref<Label> maxValueText;
    float smoothTime = 0.5f;
    /// Keeps the value between 0 and the maximum.
    bool clampToMaxValue = true;
    bool wholeNumbers = true;
    bool percentProgress = false;
    /// The fill's colour below the maximum and at it; used when neither is clear.
    Color fillingBarColor = Color::Clear();
    Color filledBarColor = Color::Clear();

protected:
    /// What a glide shows of a value on its way.
    virtual double StepValue(double value, bool rising) const { return value; }
    virtual void RefreshSlider() = 0;
    virtual std::string FormatDefaultText() const;

    /// 0 at the minimum and 1 at the maximum. An empty range is full once the value has reached a maximum above 0.
    float FractionOf(double value) const;

private:
    static constexpr double NO_GLIDE = std::numeric_limits<double>::lowest();

    void OnUpdate() override;
    void Glide();
    double Clamped(double value, double least) const;
    void RefreshProgressBarColor();

    double m_currentValue = 0;
    double m_minValue = 0;
    double m_maxValue = 0;
    double m_tweenValue = NO_GLIDE;
    float m_dampVelocity = 0;
    Color m_startColor;
    Tween m_pulse;
};
