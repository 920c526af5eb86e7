#pragma once

#include "framework/managers/BaseManager.h"
#include "services/ratings/RatingsConfig.h"

class BaseDialog;

/// Asks the player, through a narrator, whether they enjoy the game: once a quest is claimed after the level's
/// buildings were improved, when the last dialog of that claim has closed. A yes is never asked again on the device.
class RatingsManager : public BaseManager<RatingsManager> {
public:
    static constexpr const char* RATINGS_PROMPTS_KEY = "RatingsPrompts";
    static constexpr const char* LAST_RATINGS_PROMPT_KEY = "LastRatingsPrompt";
    static constexpr const char* HAS_RATED_KEY = "RatingsHasRated";
    static constexpr const char* HAS_SEEN_PREFIX = "RatingsPromptByDaysPlayed_";
    /// Who speaks in the rating flow.
    static constexpr const char* NARRATOR_NAME = "pip";

    Routine PreInitialize();

    bool CanPrompt() const;
    /// Whether the prompt came up.
    bool TryShowRatingsDialog();
    void OnRatingsPromptPositive();
    void OnRatingsPromptNegative();
    void DeepLinkToRate();
    void DeepLinkToFeedback();
    void DeepLinkToSupport();

    // The device's answers and the save's count of prompts

    bool GetHasRated() const;
    void SetHasRated(bool value);
    static std::string GetHasSeenKey(int day);
    bool GetHasSeen(int day) const;
    void SetHasSeen(int day, bool value);
    int GetPrompts() const;
    void SetPrompts(int count);
    /// Server time, in unix seconds.
    int GetLastPromptTime() const;
    void SetLastPromptTime(int time);
    /// Counts a prompt shown now.
    void IncrementPrompts();
    Prerequisites GetPrereqs() const;
    std::vector<int32_t> GetPromptingDays() const;
    /// The greatest prompting day not after the days played; 0 for none.
    int GetClosestPromptingDay() const;

    /// Whether a qualifying claim waits for its dialogs to close.
    bool triggerPending() const { return m_triggerPromptAfterRewardsConfirmDialog; }

    std::shared_ptr<RatingsConfig> config;

private:
    void OnCreate() override;
    void OnTrophyClaimed(const std::string& trophyName, const std::string& trophyType, int tier);
    void OnDialogClosed(BaseDialog& dialog);

    bool m_triggerPromptAfterRewardsConfirmDialog = false;
};
