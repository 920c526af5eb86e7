#pragma once

#include "playtest/autoplay/Finger.h"

class BaseDialog;
class BaseScreen;
class DayModel;
class ExpeditionDialog;
class HomebaseScreen;
class WorldMapScreen;

/// What a player does off the board once the first-time tutorials are over: claims the day's expedition reward on
/// each return, buys back a course's first missed day, claims a perfect course's milestone and restarts one that
/// failed, decorates the homebase and shares a
/// picture of it, and opens the map after each prestige to claim its districts. Each method answers whether it did
/// something; while it does nothing the board is the player's.
class Pastimes : public Tracked {
public:
    /// Since it started.
    struct Done {
        int daysClaimed = 0;
        int daysBoughtBack = 0;
        int milestonesClaimed = 0;
        int decorationsBought = 0;
        int decorationsPlaced = 0;
        int shares = 0;
        int mapVisits = 0;
        int districtsClaimed = 0;
    };

    Pastimes(Playtest& game, Finger& finger);

    /// On the bare board: opens what waits for the player.
    bool GoSomewhere();
    bool UseDialog(BaseDialog& dialog);
    /// False leaves the screen to the caller, which goes back.
    bool UseScreen(BaseScreen& screen);
    /// A new visit: the homebase may be looked at again.
    void OnReturn();

    const Done& done() const { return m_done; }

private:
    static std::pair<int, int> ExpeditionDay();
    bool LookedAtExpeditionToday() const;
    bool OpenExpedition();
    bool UseExpedition(ExpeditionDialog& dialog);
    bool OpenHomebase();
    bool UseHomebase(HomebaseScreen& screen);
    /// The slot whose decoration the player would change now, or empty.
    std::string ChooseSlot() const;
    /// In that slot: the dearest owned item while another is placed, else the cheapest affordable one; empty for
    /// none.
    std::string ChooseItem(const std::string& slotId) const;
    bool OpenMap();
    bool UseMap(WorldMapScreen& screen);
    bool TapNavigationButton(const Node* button);

    Playtest& m_game;
    Finger& m_finger;
    Done m_done;
    bool m_lookedAtHomebase = false;
    /// The course's start and the day on which the player last looked at the expedition.
    std::pair<int, int> m_lookedAtExpedition{0, -2};
    /// The day whose claim was last accepted: its dialog may be offered again before the day is over.
    std::pair<int, int> m_claimedExpedition{0, -2};
    bool m_widgetOpen = false;
    /// The decoration whose purchase was asked for.
    std::string m_buying;
    /// Shared since the last decoration.
    bool m_sharedDecoration = false;
    int m_mapSeenAtLevel = 0;
    /// The missed day whose purchase was asked for.
    std::weak_ptr<DayModel> m_buyingBack;
};
