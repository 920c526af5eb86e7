/*
 * Shows a pooled figure for the narrator named in the options, plays its mood and fills in its
 * name plate. `ShowNarrator` swaps the figure only when the name changes; the old one goes back to
 * the pool before another is taken, or when the panel is destroyed. The voice runs apart from the
 * panel, in a routine that waits for a dialog to be on top.
 */
#include "ui/narrator/NarratorPanel.h"

#include "content/audio/AudioManager.h"
#include "content/pools/AssetPoolManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "ui/core/ViewManager.h"
#include "ui/narrator/CommonNarrator.h"

DESCRIBE(NarratorPanel, BaseBehaviour, narratorNameContainer, narratorNameText, narratorContainer);
DESCRIBE(NarratorPanel::Options, void, narratorName, narratorState);

namespace {

// Both arguments are taken by value because the routine outlives the call that starts it. It runs
// on the view manager, so the dialog may be gone when the wait ends; `speaker` is then not called.
Routine PlayVoice(Ref<BaseDialog> dialog, std::function<const NarratorPanel::Options*()> speaker) {
    co_await EndOfFrame();
    co_await Until([dialog] { return !dialog || ViewManager::instance().IsActiveDialog(dialog); });
    if (const NarratorPanel::Options* options = dialog ? speaker() : nullptr)
        AudioManager::instance().PlayEffect("Narrator_" + options->narratorName, false, true);
}

} // namespace

void PlayNarratorVoiceWhenOnTop(BaseDialog& dialog, std::function<const NarratorPanel::Options*()> speaker) {
    ViewManager::instance().StartRoutine(PlayVoice(&dialog, std::move(speaker)));
}

void NarratorPanel::ShowNarrator(std::shared_ptr<Options> options) {
    const std::shared_ptr<Options> previous = m_options;
    m_options = options ? std::move(options) : CommonNarrator::DEFAULT_NEUTRAL;
    if (!previous || previous->narratorName != m_options->narratorName)
        LoadNarrator();
    if (m_narrator)
        PlayNarrator();
    if (narratorNameText)
        narratorNameText->SetText(LocalizationManager::instance().GetText("NarratorName_" + m_options->narratorName));
}

void NarratorPanel::PlayNarrator() {
    if (!m_options)
        Log::Warning("Cannot play narrator; options are not set.");
    else if (m_options->narratorState.empty())
        Log::Warning("Cannot play narrator; state is not set.");
    else if (!m_narrator)
        Log::Warning("Cannot play narrator; narrator is not set.");
    else
        m_narrator->PlayState(m_options->narratorState);
}

// Needs `m_options` to be set. The old figure is given back first, so an empty name or a template
// without a `Narrator` leaves the panel with no figure rather than with the previous one.
void NarratorPanel::LoadNarrator() {
    ReleaseNarrator();
    if (m_options->narratorName.empty())
        return Log::Warning("Cannot create narrator; name is not set.");

    AssetPoolManager& pool = AssetPoolManager::instance();
    Node* figure = pool.LoadAsset("Narrator_" + m_options->narratorName);
    m_narrator = figure ? figure->GetComponent<Narrator>() : nullptr;
    if (!m_narrator)
        return pool.ReleaseAsset(figure);
    figure->SetParent(narratorContainer);
    figure->SetOffsets({}, {});
    figure->SetScale(m_narrator->scale);
}

void NarratorPanel::ReleaseNarrator() {
    // The member is cleared before the figure is reset and handed back, so a second call does
    // nothing.
    if (Narrator* released = std::exchange(m_narrator, nullptr)) {
        released->Reset();
        AssetPoolManager::instance().ReleaseAsset(&released->node());
    }
}

void NarratorPanel::OnDestroy() {
    if (!Scene::Current().quitting() && AssetPoolManager::exists())
        ReleaseNarrator();
}
