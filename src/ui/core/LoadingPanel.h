#pragma once

#include "framework/BaseBehaviour.h"

class ProgressBarBehaviour;

/// Covers the canvas while the game starts, restarts or changes its mode.
class LoadingPanel : public BaseBehaviour {
public:
    /// Shows the panel with no line and no bars.
    void Show();
    void Hide();
    /// Shows the text "LoadingMessage_" + key, or none for an empty key. A maximum of 0 hides the bar.
    void UpdateLoadingProgress(const std::string& localizationKey, int currentProgress, int maxProgress);
    void SetDownloadProgressActive(bool value);
    /// From 0 to 1.
    void UpdateDownloadProgress(float downloadProgress);
    bool isDownloading() const { return m_isDownloading; }

    Ref<Label> buildVersionText;
    Ref<Label> loadingText;
    Ref<ProgressBarBehaviour> loadingProgressBar;
    Ref<ProgressBarBehaviour> downloadProgressBar;

private:
    void SetLoadingText(const std::string& localizationKey);

    bool m_isDownloading = false;
};
