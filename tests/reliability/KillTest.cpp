// The process dies by SIGKILL at random moments; what it was told had been saved must be there afterwards.
#include <atomic>
#include <csignal>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>

#include "reliability/PlayTest.h"
#include "services/session/SessionManager.h"
#include "state/user/UserManager.h"

namespace {

const std::string SERIAL = "saveSerial";
/// From there on a prestige takes hours, so a new player takes over.
constexpr int LAST_LEVEL = 4;

enum class Moment { Start, Play, Save, Prestige, Count };

/// What the victim has got to, in memory that it shares with the test.
struct Report {
    std::atomic<bool> atMoment = false;
    std::atomic<int> savedSerial = 0;
    std::atomic<int> savedLevel = 0;
    std::atomic<double> now = 0;
};

class KillTest : public PlayTest {
protected:
    ~KillTest() override { munmap(&report, sizeof report); }

    /// Plays, numbering its saves, until it is killed. An error ends it by itself.
    [[noreturn]] void BeVictim(Moment moment) {
        Log::SetConsole(true, LogLevel::Error);
        RunLogged([&] {
            Launch([&] { report.atMoment = moment == Moment::Start; });
            Autoplayer player(game());
            while (log.errors.empty()) {
                if (settled())
                    SaveNextSerial(moment == Moment::Save);
                const bool inPrestige = !settled() || level() >= LAST_LEVEL;
                report.atMoment = report.atMoment || moment != Moment::Prestige || inPrestige;
                player.TakeTurn();
                report.now = game().clock().UnixTime();
            }
        });
        _exit(EXIT_FAILURE);
    }

    void SaveNextSerial(bool atOnce) {
        SessionManager& session = SessionManager::instance();
        if (session.isSaveQueued() || session.savingUser())
            return;
        const Action acknowledge = [this, serial = UserManager::instance().IncrementCounter(SERIAL), level = level()] {
            report.savedLevel = level;
            report.savedSerial = serial;
        };
        if (atOnce)
            session.SaveUserImmediately(acknowledge);
        else
            session.SaveUser(acknowledge);
    }

    /// False when the victim ended in any other way.
    bool PlayAndKill(Moment moment) {
        report.atMoment = false;
        const pid_t victim = fork();
        if (victim == 0)
            BeVictim(moment);
        int status = 0;
        while (!report.atMoment) {
            if (victim < 0 || waitpid(victim, &status, WNOHANG) != 0)
                return false;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(m_random.Range(0, 150'000)));
        kill(victim, SIGKILL);
        waitpid(victim, &status, 0);
        options.now = std::max<double>(options.now, report.now);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    void StartAnotherPlayer() {
        std::filesystem::remove_all(options.game.dataFolder);
        report.savedSerial = report.savedLevel = 0;
        ++options.seed;
    }

    Report& report =
        *new (mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Report;

private:
    Random m_random{7};
};

TEST_F(KillTest, EveryNextLaunchLoadsAtLeastTheLastAcknowledgedSave) {
    int highestSerial = 0;
    for (int round = 0; round < (IsLongRun() ? 200 : 8); ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(PlayAndKill(Moment(round % int(Moment::Count))));

        Launch();
        ASSERT_TRUE(GameManager::IsReady());
        ASSERT_GE(UserManager::instance().GetCounter(SERIAL), report.savedSerial);
        ASSERT_GE(level(), report.savedLevel);
        highestSerial = std::max<int>(highestSerial, report.savedSerial);
        const bool finished = level() >= LAST_LEVEL;
        Kill();
        if (finished)
            StartAnotherPlayer();
    }
    EXPECT_GT(highestSerial, 0) << "no save was ever acknowledged";
}

} // namespace
