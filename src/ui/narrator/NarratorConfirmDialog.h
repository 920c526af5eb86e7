#pragma once

#include "ui/dialogs/ConfirmDialog.h"
#include "ui/narrator/NarratorPanel.h"

/// A confirm dialog whose message a narrator speaks.
class NarratorConfirmDialog : public ConfirmDialog {
public:
    struct Options : ConfirmDialog::Options {
        /// Null leaves the panel as it is.
        std::shared_ptr<NarratorPanel::Options> narratorOptions;
        /// Plays the narrator's voice.
        bool playSFX = false;
    };

    void Populate(std::shared_ptr<Options> options);
    const std::shared_ptr<Options>& narratorConfirmOptions() const { return m_narratorConfirmOptions; }

    Ref<NarratorPanel> narratorPanel;

protected:
    void OnUnstacked() override;

private:
    std::shared_ptr<Options> m_narratorConfirmOptions;
};
