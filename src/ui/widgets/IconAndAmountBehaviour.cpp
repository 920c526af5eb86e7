/*
 * Counts a label from its last target to a new amount, tinted by direction, and then gives it back
 * its original colour. The target is remembered apart from the text, so each call knows where the
 * next count starts.
 */
#include "ui/widgets/IconAndAmountBehaviour.h"

#include "engine/scene/ViewBinding.h"
#include "framework/util/StringUtil.h"

DESCRIBE(IconAndAmountBehaviour, IconAndLabelBehaviour, tweenAmount, keepTrailingZeros, amountIncrementColor,
         amountDecrementColor);

void IconAndAmountBehaviour::OnCreate() {
    IconAndLabelBehaviour::OnCreate();
    m_amountOriginalColor = labelColor();
}

void IconAndAmountBehaviour::RefreshAmount(double newAmount, float delay) {
    // Stores the new target and yields the former one, which is empty on the first call.
    const std::optional<double> start = std::exchange(m_endAmount, newAmount);
    if (!tweenAmount || !start) {
        // A count that is cut short leaves its tint behind, so the colour is put back here. With
        // no count running, the label's present colour is left alone.
        if (m_amountTween.running())
            SetLabelColor(m_amountOriginalColor);
        m_amountTween.Cancel();
        return RefreshDisplayAmount(newAmount);
    }
    // An equal amount leaves a count that is already on its way to it undisturbed.
    if (newAmount == *start)
        return;

    const bool rises = newAmount > *start;
    if (rises)
        TweenIcon();
    SetLabelColor(rises ? amountIncrementColor : amountDecrementColor);

    const auto show = [this, from = *start, newAmount](float t) {
        RefreshDisplayAmount(std::lerp(from, newAmount, double(t)));
    };
    // Two counts at once would write different amounts to the same label.
    m_amountTween.Cancel();
    m_amountTween = Tween::Value(*this, 0, 1, iconTweenTime, show).SetDelay(delay).Unscaled();
    m_amountTween.OnComplete([this] { SetLabelColor(m_amountOriginalColor); });
}

void IconAndAmountBehaviour::RefreshDisplayAmount(double amount) {
    SetLabelText(StringUtil::Abbreviate(amount, 3, !keepTrailingZeros));
}
