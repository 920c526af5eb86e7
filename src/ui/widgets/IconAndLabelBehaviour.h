#pragma once

#include "engine/assets/Sprite.h"
#include "ui/effects/ScaleTween.h"

class Image;
class Label;

/// An icon beside a text. Either may be missing.
class IconAndLabelBehaviour : public Component {
public:
    void Populate(Sprite iconSprite, std::string labelText);
    /// Pops the icon once, if `tweenIcon` is set.
    void TweenIcon();

    Sprite iconSprite() const;
    void SetIconSprite(Sprite sprite);
    std::string labelText() const;
    void SetLabelText(std::string text);
    Color labelColor() const;
    void SetLabelColor(Color color);
    Vec2 iconScale() const;

    Ref<Image> icon;
    Ref<Label> label;
    bool tweenIcon = false;
    Ease iconTweenType = Ease::OutQuad;
    float iconTweenScale = 1;
    float iconTweenTime = 1;

protected:
    void OnCreate() override;

private:
    ScalePop m_iconPop;
};
