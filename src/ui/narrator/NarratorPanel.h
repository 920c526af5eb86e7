#pragma once

#include <memory>

#include "ui/narrator/Narrator.h"

class BaseDialog;

/// Shows one narrator, in a mood and with a name plate.
class NarratorPanel : public BaseBehaviour {
public:
    struct Options {
        /// Keys the template and the voice "Narrator_" + id, and the text "NarratorName_" + id.
        std::string narratorName;
        std::string narratorState = NarratorStateName::NEUTRAL;
    };

    /// Null stands for the default narrator. The figure is only loaded anew for another narrator.
    void ShowNarrator(std::shared_ptr<Options> options);
    /// Plays the current mood again.
    void PlayNarrator();

    const std::shared_ptr<Options>& options() const { return m_options; }
    Narrator* narrator() const { return m_narrator; }

    Ref<Node> narratorNameContainer;
    Ref<Label> narratorNameText;
    Ref<Node> narratorContainer;

private:
    void OnDestroy() override;
    void LoadNarrator();
    void ReleaseNarrator();

    std::shared_ptr<Options> m_options;
    Ref<Narrator> m_narrator;
};

/// Plays a narrator's voice once the dialog is on top of the stack. `speaker` is asked then, and may answer null.
void PlayNarratorVoiceWhenOnTop(BaseDialog& dialog, std::function<const NarratorPanel::Options*()> speaker);
