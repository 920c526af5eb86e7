#pragma once

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/scene/Throttle.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "events/leaderboards/views/LeaderboardRows.h"
#include "framework/game/GameManager.h"
#include "ui/cells/BaseCellLayoutDialog.h"
#include "ui/widgets/UIUtil.h"

/// A dialog that shows one leaderboard as a list: the top rows and, when the player is not among them, a spacer and
/// the rows around the player. It asks the leaderboard client for what its cache lacks, keeps its refresh button off
/// for a minute after each refresh of the same leaderboard, and scrolls to the player's row.
///
/// `Layout` is a `BaseLeaderboardEntryCellLayout` of `Cell`. A concrete dialog lists `cellLayout`, `scrollRect` and
/// `refreshButton` in its table and binds its refresh button to `OnRefreshClick`.
template <class Layout, class Cell>
class BaseLeaderboardDialog : public BaseCellLayoutDialog<Layout> {
public:
    static constexpr float UPDATE_INTERVAL = 1.0f;
    static constexpr float REFRESH_BUTTON_CLICK_COOLDOWN_PERIOD = 60.0f;

    struct Options {
        std::string leaderboardName;
        int globalMaxResults = 0;
        int aroundPlayerMaxResults = 0;
        bool scrollToCurrentUser = false;
        bool getAroundPlayerLeaderboardEntries = true;
    };

    /// Shows the cached rows at once, or asks for those that are missing or stale.
    void Populate(const Options& options) {
        leaderboardName = options.leaderboardName;
        globalMaxResults = options.globalMaxResults;
        aroundPlayerMaxResults = options.aroundPlayerMaxResults;
        scrollToCurrentUser = options.scrollToCurrentUser;
        m_getAroundPlayerLeaderboard = options.getAroundPlayerLeaderboardEntries;
        if (leaderboardName.empty())
            return;
        const LeaderboardRows::Fetch fetch =
            LeaderboardRows::WhatToFetch(leaderboardName, m_getAroundPlayerLeaderboard);
        if (fetch.any()) {
            RefreshLeaderboards(fetch.global, fetch.aroundPlayer);
        } else {
            PopulateLeaderboardEntryCells();
            RefreshButtonPanel();
        }
    }

    /// Clears the list and asks again; the controls stay off until every answer is in.
    void RefreshLeaderboards(bool refreshGlobalLeaderboard, bool refreshAroundPlayerLeaderboard) {
        this->ClearCells();
        if ((refreshGlobalLeaderboard || refreshAroundPlayerLeaderboard) && !this->areSelectableComponentsDisabled())
            this->DisableSelectableComponents(false, true);
        if (refreshGlobalLeaderboard) {
            refreshingGlobalLeaderboard = true;
            LeaderboardRows::RequestGlobal(leaderboardName, globalMaxResults);
        }
        if (refreshAroundPlayerLeaderboard) {
            refreshingAroundPlayerLeaderboard = true;
            LeaderboardRows::RequestAroundPlayer(leaderboardName, aroundPlayerMaxResults);
        }
        SetLastRefreshTime(leaderboardName, LeaderboardRows::Now());
    }

    void PopulateLeaderboardEntryCells() {
        this->PopulateCells(LeaderboardRows::GlobalRows(leaderboardName));
        m_needsScrollToCurrentUser = scrollToCurrentUser;
    }

    void RefreshButtonPanel() {
        if (!refreshButton)
            return;
        const bool cooledDown =
            LeaderboardRows::HasBeenUpdatedAndWaitElapsed(leaderboardName) ||
            LeaderboardRows::HasCooledDown(GetLastRefreshTime(leaderboardName), REFRESH_BUTTON_CLICK_COOLDOWN_PERIOD);
        refreshButton->interactable = cooledDown && !this->areSelectableComponentsDisabled();
    }

    /// Once a second.
    virtual void RefreshEveryInterval() { RefreshButtonPanel(); }

    /// Every outstanding request has been answered.
    virtual void PostRefreshLeaderboards() {
        if (this->areSelectableComponentsDisabled())
            this->ReenableSelectableComponents();
        PopulateLeaderboardEntryCells();
        RefreshButtonPanel();
    }

    void OnRefreshClick() { RefreshLeaderboards(true, m_getAroundPlayerLeaderboard); }

    void OnGetGlobalLeaderboardSuccess(const std::string& name) {
        if (name != leaderboardName)
            return;
        refreshingGlobalLeaderboard = false;
        if (!refreshingAroundPlayerLeaderboard)
            PostRefreshLeaderboards();
    }
    void OnGetAroundPlayerLeaderboardSuccess(const std::string& name) {
        if (name != leaderboardName)
            return;
        refreshingAroundPlayerLeaderboard = false;
        if (!refreshingGlobalLeaderboard)
            PostRefreshLeaderboards();
    }

    /// 0 for an empty name and for a leaderboard not refreshed yet.
    static float GetLastRefreshTime(const std::string& name) {
        const auto found = m_lastRefreshTimes.find(name);
        return name.empty() || found == m_lastRefreshTimes.end() ? 0.0f : found->second;
    }
    static void SetLastRefreshTime(const std::string& name, float time) {
        if (!name.empty())
            m_lastRefreshTimes[name] = time;
    }

    Ref<ScrollView> scrollRect;
    Ref<Button> refreshButton;

    std::string leaderboardName;
    int globalMaxResults = 0;
    int aroundPlayerMaxResults = 0;
    bool scrollToCurrentUser = false;
    bool refreshingGlobalLeaderboard = false;
    bool refreshingAroundPlayerLeaderboard = false;

protected:
    void OnCreate() override {
        BaseCellLayoutDialog<Layout>::OnCreate();
        LeaderboardRows::JoinGlobalAnswers(*this,
                                           [this](const std::string& name) { OnGetGlobalLeaderboardSuccess(name); });
        LeaderboardRows::JoinAroundPlayerAnswers(
            *this, [this](const std::string& name) { OnGetAroundPlayerLeaderboardSuccess(name); });
    }
    void OnDestroy() override {
        LeaderboardRows::LeaveAnswers(*this);
        BaseCellLayoutDialog<Layout>::OnDestroy();
    }

    Throttle m_refresh = Throttle::Unscaled();
    bool m_getAroundPlayerLeaderboard = true;
    bool m_needsScrollToCurrentUser = false;

private:
    void OnUpdate() override {
        if (!GameManager::IsReady())
            return;
        if (m_refresh.Every(UPDATE_INTERVAL))
            RefreshEveryInterval();
    }
    void OnLateUpdate() override {
        if (!m_needsScrollToCurrentUser)
            return;
        m_needsScrollToCurrentUser = false;
        if (!scrollRect) {
            Log::Warning("Unable to scroll to current user, scrollRect is null.");
            return;
        }
        if (const Cell* cell = this->cellLayout ? this->cellLayout->GetCell(LeaderboardRows::PlayerId()) : nullptr)
            UIUtil::SnapToChildVertical(scrollRect.get(), &cell->node(), false, true);
    }

    /// Per concrete kind of dialog, for the whole run.
    static inline std::unordered_map<std::string, float> m_lastRefreshTimes;
};
