/*
 * Takes a text with an optional icon from the asset pool, fills it in, moves it and gives it back.
 * One way moves it by a tween in code, the other by the template's animator with a timed release.
 * Both return null if no usable instance is found, and the pointer they return should not be kept
 * past the release, since the pool may hand the instance out again.
 */
#include "ui/widgets/UIFlyUp.h"

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/performance/QualitySettingsHelper.h"

DESCRIBE(UIFlyUp, Component, textLabel, icon, containerTransform, alphaCanvasGroup, animator, animationTime, delta);

namespace {

// The release waits this long whatever the animator plays, so a longer clip would be cut off.
constexpr float ANIMATOR_SECONDS = 3;

} // namespace

UIFlyUp* UIFlyUp::CreateAndAttachBonus(Node* parent, const Options& options, const std::string& prefabName) {
    UIFlyUp* flyUp = Attach(parent, prefabName);
    if (flyUp)
        flyUp->Animate(options);
    return flyUp;
}

UIFlyUp* UIFlyUp::CreateAndAttachBonus2(Node* parent, const Options& options, const std::string& prefabName) {
    UIFlyUp* flyUp = Attach(parent, prefabName);
    if (!flyUp)
        return nullptr;
    // Filled in before the trigger, so that the animation does not start on the text of an earlier
    // use.
    flyUp->Show(options);
    if (flyUp->animator)
        flyUp->animator->SetTrigger("FlyUp");
    Tween::Delay(*flyUp, ANIMATOR_SECONDS, [flyUp] { flyUp->Release(); });
    return flyUp;
}

UIFlyUp* UIFlyUp::Attach(Node* parent, const std::string& prefabName) {
    if (prefabName.empty()) {
        Log::Warning("Prefab name is null or empty.");
        return nullptr;
    }
    Node* instance = AssetPoolManager::instance().LoadAsset(prefabName);
    if (!instance)
        return nullptr;
    instance->SetParent(parent);
    UIFlyUp* flyUp = instance->GetComponent<UIFlyUp>();
    if (!flyUp)
        Log::Warning("Prefab is missing UIFlyUp component.");
    return flyUp;
}

void UIFlyUp::Animate(const Options& options) {
    Show(options);
    const bool fades = !Vazorodo::QualitySettingsHelper::IsLowEndDevice();
    // With an offset of (0, 10) and a delta of (0, 80), halfway stands at (0, 50) with alpha 0.5.
    // On a low-end device alpha stays 1 and the text vanishes at the release.
    const auto step = [this, fades, start = options.offset](float t) { Place(start + delta * t, fades ? 1 - t : 1); };
    Tween::Value(*this, 0, 1, animationTime, step).SetDelay(options.delay).OnComplete([this] { Release(); });
}

void UIFlyUp::Reset() {
    // A tween left over from this use could otherwise move or release the instance during its next
    // one.
    Tween::CancelAll(node());
    node().SetPosition({});
    Show({});
}

void UIFlyUp::Show(const Options& options) {
    if (textLabel) {
        textLabel->SetText(options.text);
        textLabel->color = options.textColor;
    }
    if (icon) {
        icon->sprite = options.iconSprite;
        // Hidden without a sprite, and switched on again when a pooled instance gets one.
        icon->node().SetActive(options.iconSprite != nullptr);
    }
    Place(options.offset, 1);
}

void UIFlyUp::Place(Vec2 position, float alpha) {
    if (containerTransform)
        containerTransform->SetLocalPosition(position);
    if (alphaCanvasGroup)
        alphaCanvasGroup->alpha = alpha;
}

void UIFlyUp::Release() {
    AssetPoolManager::instance().ReleaseAsset(&node());
}
