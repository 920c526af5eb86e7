#pragma once

#include <set>

#include "framework/GameMode.h"

#include "playtest/autoplay/Finger.h"
#include "playtest/autoplay/Pastimes.h"

class BaseDialog;
class MoreScreen;
class NewsDialog;

/// Plays by taps alone. It keeps no plan: each turn it looks at what is in front and does one thing, so it can take
/// over a game at any moment. While it lives the game runs in long frames. It reads the news page by page, and once a
/// visit follows the settings button's badge to the inbox, whose gifts it claims one by one.
class Autoplayer : public Tracked {
public:
    /// In seconds of the game's clock.
    struct LevelTimes {
        double played = 0;
        double away = 0;
        int absences = 0;
        /// Between two purchases, automations, level-ups or claims, while the player is there.
        double longestLull = 0;
    };

    /// What the player did of the small surprises of a visit, since it started.
    struct Extras {
        /// Videos watched to their end, and with what.
        int videosWatched = 0;
        /// Those that showed the multiplier claimed.
        int welcomeBacksMultiplied = 0;
        int pigeonsTapped = 0;
        int animalsTapped = 0;
        /// The board's video and trade offers, the pigeon's doubling and the stackable ad bonus, accepted.
        int offersAccepted = 0;
        int adBonusesStacked = 0;
        /// The inbox's gifts whose claim button was tapped.
        int inboxClaims = 0;
    };

    explicit Autoplayer(Playtest& game);
    ~Autoplayer() override;

    /// During the first-time tutorials it taps only the narrator, what the hand points at, and the idle buildings that
    /// the narrator speaks of. Throws when the game has stopped getting anywhere, and logs an error for a missing key.
    void TakeTurn();
    /// From now on the player ends the visit where it would leave, instead of going away.
    void StayForOneVisit() { m_staysForOneVisit = true; }
    bool visitOver() const { return m_visitOver; }
    /// Ends the visit with an absence as long as the player's own, and starts the next visit on the return.
    void GoAway();
    /// The times since the last call.
    LevelTimes TakeTimes() { return std::exchange(m_times, {}); }
    const Extras& extras() const { return m_extras; }
    /// What it did off the board.
    const Pastimes::Done& pastimes() const { return m_pastimes.done(); }

private:
    void FollowTutorial();
    bool FollowHand();
    void PlayFreely();

    bool WatchVideo();
    bool UseDialog(BaseDialog& dialog);
    bool UseOfferDialog(BaseDialog& dialog);
    void Dismiss(BaseDialog& dialog);
    void ReadNews(NewsDialog& news);
    void UseScreen();
    void UseMoreScreen(const MoreScreen& screen);
    bool LookForMail();
    bool TapSurprise();
    bool StackAdBonus();
    bool ClaimQuest();
    bool Prestige();
    bool OpenWorkerScreen();
    bool Automate();
    bool Buy();
    void SendDrones();
    void PassTime();

    double now() { return m_game.clock().UnixTime(); }
    void OnProgress();
    void CheckForStall();
    void ReportMissingKeys();

    Playtest& m_game;
    /// Those of the player that played before this one, given back when it goes.
    double m_previousFrameSeconds;
    Finger m_finger;
    Pastimes m_pastimes{m_game, m_finger};
    LevelTimes m_times;
    Extras m_extras;
    double m_lastProgressTime;
    double m_visitStart;
    /// The one it plays in.
    GameMode m_mode;
    std::set<std::string> m_reportedTexts;
    int m_turnsWithoutProgress = 0;
    /// In this visit.
    bool m_lookedForMail = false;
    double m_screenOpened = 0;
    /// The welcome back whose video was asked for: it is asked once.
    Ref<const BaseDialog> m_multipliedWelcome;
    bool m_countedWelcome = false;
    /// The offer's dialog whose accept button was tapped: once is enough.
    Ref<const BaseDialog> m_acceptedDialog;
    /// The pigeon's flight that was tapped.
    std::pair<Ref<const Node>, unsigned> m_tappedFlight;
    bool m_stackedThisVisit = false;
    bool m_openedAdBonusThisVisit = false;
    double m_videoAskedAt = 0;
    bool m_staysForOneVisit = false;
    bool m_visitOver = false;
};
