/*
 * Keeps a button's label and animator in step with the time left on the stackable ad bonus, and
 * opens the bonus dialog on a click. The time is read from AbilityManager at the start and then
 * once per UPDATE_INTERVAL, so no countdown is kept here.
 */
#include "ads/stackable/AdButton.h"

#include "ads/stackable/StackableAdsDialog.h"
#include "content/text/LocalizationManager.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "framework/game/GameManager.h"
#include "production/boosts/AbilityManager.h"

DESCRIBE(AdButton, BaseBehaviour, animator, adButtonText, OnClick);

void AdButton::OnStart() {
    RefreshTimer();
}

void AdButton::OnUpdate() {
    if (!GameManager::IsReady())
        return;
    if (m_refresh.Every(UPDATE_INTERVAL))
        RefreshTimer();
}

void AdButton::RefreshTimer() {
    const int remaining = AbilityManager::instance().GetDurationRemaining(StackableAdsDialog::ABILITY_NAME);
    LocalizationManager& texts = LocalizationManager::instance();
    // With 90 remaining the label shows the formatted time; at 0 or below it shows the WATCH_AD
    // text.
    SetText(adButtonText.get(), remaining > 0 ? texts.FormatTime(remaining, 2) : texts.GetText(WATCH_AD));
    if (animator)
        animator->SetBool("AdActivated", remaining > 0);
}

void AdButton::OnClick() {
    DialogHelper::DisplayStackableAdsDialog(false, true);
}
