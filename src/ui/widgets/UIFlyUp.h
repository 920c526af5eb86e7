#pragma once

#include "content/pools/AssetPoolManager.h"
#include "engine/assets/Sprite.h"

class Animator;
class CanvasGroup;
class Image;
class Label;

/// A short text that rises and fades above the place where something was gained. It comes from the asset pool and
/// goes back by itself.
class UIFlyUp : public Component, public IAssetPoolable {
public:
    struct Options {
        std::string text;
        Color textColor;
        Sprite iconSprite;
        float delay = 0;
        Vec2 offset;
    };

    static UIFlyUp* CreateAndAttachBonus(Node* parent, const Options& options,
                                         const std::string& prefabName = "TextFlyUp");
    /// The same, moved by the template's animator.
    static UIFlyUp* CreateAndAttachBonus2(Node* parent, const Options& options, const std::string& prefabName);

    void Animate(const Options& options);
    void Reset();

    void AssetPoolAwake() override { node().SetScale(1); }
    void AssetPoolRelease() override { Reset(); }

    Ref<Label> textLabel;
    Ref<Image> icon;
    /// The part that moves.
    Ref<Node> containerTransform;
    Ref<CanvasGroup> alphaCanvasGroup;
    Ref<Animator> animator;
    float animationTime = 1;
    /// The whole way.
    Vec2 delta;

private:
    static UIFlyUp* Attach(Node* parent, const std::string& prefabName);
    void Show(const Options& options);
    void Place(Vec2 position, float alpha);
    void Release();
};
