#pragma once

#include "content/text/LocalizationManager.h"
#include "tutorials/BaseTutorial.h"
#include "ui/narrator/NarratorDialog.h"

/// Waits for its moment, has the narrator say its messages, and finishes when the last one is dismissed. Message n,
/// counted from 1, is the text "TutorialMessage_" + name + "_" + n.
class NarratorTutorial : public BaseTutorial, public INarratorTutorial {
public:
    Routine Initialize() override;
    bool IsInescapable() const override { return m_initialized && m_narratorDialog; }
    void CompleteCurrentStep() override { ++m_narratorStepsCompleted; }
    int narratorStepsCompleted() const { return m_narratorStepsCompleted; }
    /// A tutorial that is destroyed unfinished, as at a restart or a switch of the game mode, takes its speech with it.
    void OnDestroy() override;

protected:
    /// The seconds between two looks at what the start waits for.
    static constexpr double POLL_INTERVAL = 0.1;

    /// Says the messages that have not been dismissed and may be shown now. A key stands in for the name.
    virtual void DisplayNarratorDialog(std::string key = {}, Replacements replacements = {});
    virtual bool CanShowNarratorStep(int /*step*/) const { return true; }
    virtual void OnNarratorDialogClose() { OnFinished(true); }
    /// The narrator says its messages now.
    bool IsSpeaking() const { return m_narratorDialog; }

    int m_narratorStepsCompleted = 0;
    /// Speaks every step in place of the configured narrators, which stay as they are configured; empty for those.
    std::string m_narratorName;

private:
    Routine ResumeWhenCutShort(std::string key, Replacements replacements);

    Ref<NarratorDialog> m_narratorDialog;
    /// A speech has begun, and its last message has not been dismissed.
    bool m_speechOwed = false;
};

/// Speaks with the narrator of the activated live event, and with message keys that end in its template's name.
class UserEventTutorial : public NarratorTutorial {
public:
    Routine Initialize() override;
};
