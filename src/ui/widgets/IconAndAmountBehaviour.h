#pragma once

#include "ui/widgets/IconAndLabelBehaviour.h"

/// An icon beside an amount that counts up or down to each new value, on real time.
class IconAndAmountBehaviour : public IconAndLabelBehaviour {
public:
    /// The first amount is shown at once. One that comes during a count starts from the former target.
    void RefreshAmount(double newAmount, float delay = 0);
    /// The colour to which the label comes back after a count.
    void SetOriginalLabelColor(Color color) { m_amountOriginalColor = color; }

    bool tweenAmount = false;
    /// Keeps the abbreviation's trailing zeros, so that an amount that counts keeps one number of digits.
    bool keepTrailingZeros = false;
    Color amountIncrementColor;
    Color amountDecrementColor;

protected:
    void OnCreate() override;
    virtual void RefreshDisplayAmount(double amount);

private:
    std::optional<double> m_endAmount;
    Color m_amountOriginalColor;
    Tween m_amountTween;
};
