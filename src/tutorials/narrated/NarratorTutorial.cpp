/*
 * Speaks a tutorial's messages through a narrator dialog and speaks the rest again if the dialog
 * goes away early. The start waits, then shows one dialog with the first undismissed message and
 * queues the later ones in it. The count of completed steps decides where a speech begins, and the
 * owed flag tells a dismissed speech from an interrupted one.
 */
#include "tutorials/narrated/NarratorTutorial.h"

#include "engine/scene/ViewBinding.h"
#include "framework/game/GameManager.h"
#include "framework/game/GameModeRecord.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(NarratorTutorial, BaseTutorial);
DESCRIBE(UserEventTutorial, NarratorTutorial);

Routine NarratorTutorial::Initialize() {
    if (m_config->delay > 0)
        co_await Seconds(m_config->delay);
    // Set before the wait below, so a subclass that checks it in its updates already runs while
    // the awaited dialog is missing.
    m_initialized = true;
    if (!m_config->displayedDialogName.empty())
        while (!ViewManager::instance().IsActiveDialog(m_config->displayedDialogName))
            co_await Seconds(POLL_INTERVAL);
    DisplayNarratorDialog();
}

void NarratorTutorial::OnDestroy() {
    // Its close callback died with the tutorial, so closing finishes nothing: a later trigger says the messages again.
    if (m_narratorDialog && !m_narratorDialog->closing() && !GameManager::quitting())
        m_narratorDialog->Close(true);
}

void NarratorTutorial::DisplayNarratorDialog(std::string key, Replacements replacements) {
    if (m_narratorStepsCompleted >= m_config->narratorSteps)
        return;
    // After two completed steps a repeated speech starts at message 3.
    const int first = m_narratorStepsCompleted + 1;
    const auto& speakers = m_config->narratorOptions;
    if (speakers.empty())
        return Log::Warning("Cannot display narrator dialog; narrator options are null or empty.");
    // A refused first step stops the whole speech, while a refused later one is only left out of
    // the queue.
    if (!CanShowNarratorStep(first))
        return;

    const auto speakerOf = [&](int step) {
        // A count of messages below 0, which absurd rules can give, speaks with the first narrator.
        auto speaker = speakers[std::clamp<size_t>(std::max(step, 1), 1, speakers.size()) - 1];
        if (speaker && !m_narratorName.empty()) {
            // Copied because the options are shared with the configuration, which must keep its
            // own name.
            speaker = std::make_shared<NarratorPanel::Options>(*speaker);
            speaker->narratorName = m_narratorName;
        }
        return speaker;
    };
    const auto messageOf = [&](int step) {
        return LocalizationManager::instance().GetPrefixedText(
            "TutorialMessage_", fmt::format("{}_{}", key.empty() ? name() : key, step), replacements);
    };

    const auto options = std::make_shared<NarratorDialog::Options>();
    options->message = messageOf(first);
    options->narratorOptions = speakerOf(first);
    options->tutorial = this;
    options->onCloseCallback = Guard([this] {
        m_speechOwed = false;
        OnNarratorDialogClose();
    });
    m_narratorDialog = DialogHelper::DisplayNarratorDialog(options, !m_config->stackDialog);
    for (int step = first + 1; m_narratorDialog && step <= m_config->narratorSteps; ++step)
        if (CanShowNarratorStep(step))
            m_narratorDialog->Queue(messageOf(step), speakerOf(step));

    // A flag that was already set means a watcher is running, so no second one starts. The moves
    // come last because the lambdas above read both arguments by reference.
    if (m_narratorDialog && !std::exchange(m_speechOwed, true))
        StartRoutine(ResumeWhenCutShort(std::move(key), std::move(replacements)));
}

// The back key on a dialog above the narrator closes both, and some steps wait for their messages to be dismissed.
Routine NarratorTutorial::ResumeWhenCutShort(std::string key, Replacements replacements) {
    while (m_speechOwed && (m_narratorDialog || ViewManager::instance().activeDialog() || !GameManager::IsReady()))
        co_await NextFrame();
    // Cleared first, so that the new speech finds it false and starts its own watcher.
    if (std::exchange(m_speechOwed, false))
        DisplayNarratorDialog(std::move(key), std::move(replacements));
}

Routine UserEventTutorial::Initialize() {
    m_initialized = true;
    const GameModeRecord& event = GameModeRecord::current();
    if (!event.hasActivatedEvent)
        co_return OnFinished(false);

    // Must precede the display, which reads the name while it builds the speakers.
    m_narratorName = event.activatedNarratorName;
    DisplayNarratorDialog(name() + "_" + event.activatedTemplateName);
}
