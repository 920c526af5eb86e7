// The commands that look at the live event's pass and use its perks as the event's screens would.
#include <ostream>

#include "events/pass/EventPassManager.h"
#include "events/pass/EventPassReward.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "playtest/Command.h"
#include "production/investments/InvestmentManager.h"
#include "state/models/UserModel.h"
#include "state/prerequisites/StatePrerequisites.h"

namespace {

// Stackable wins over permanent: a perk that is both prints as "stackable", though Show still
// leaves out its cooldown.
const char* KindOf(const PerkConfig& perk) {
    return perk.IsStackable() ? "stackable" : perk.isPermanent ? "permanent" : "timed";
}

void Show(Playtest& game) {
    EventPassManager& pass = EventPassManager::instance();
    std::ostream& out = game.out();
    // The state is printed even when no pass is loaded or no event is being played. Those cases
    // only add a remark, as in "pass off, none loaded, outside an event".
    out << "pass " << (pass.IsEnabled() ? "on" : "off") << (pass.config() ? "" : ", none loaded")
        << (GameManager::CurrentMode() == GameMode::UserEvent ? "" : ", outside an event") << '\n';
    if (const auto waiting = pass.GetWaitingEventPasses(); !waiting.empty()) {
        out << "waiting for an event:";
        for (const std::string& flag : waiting)
            out << ' ' << flag;
        out << '\n';
    }
    // Read once, so that the ages of all perks are measured from the same moment.
    const int now = TimeManager::instance().GetServerTime();
    if (pass.config())
        for (const auto& perk : pass.config()->perks) {
            if (!perk)
                continue;
            out << perk->perkId << " (" << KindOf(*perk) << "): ";
            // A perk in the content without a model for the player is listed as not active, so the
            // listing covers the whole config and not just what the player holds.
            const auto model = pass.FindPerk(perk->perkId);
            if (!model) {
                out << "not active\n";
                continue;
            }
            out << model->stacks;
            // The isStackeable field is both the switch and the number after "of": 2 stacks with a
            // value of 5 print "2 of 5 stacks".
            if (perk->IsStackable())
                out << " of " << perk->isStackeable;
            // With the clock at 1000 and a stamp of 940 this prints 60 s. A stamp ahead of the
            // server's clock prints as a negative age.
            out << " stacks, stamped " << now - model->timeStamp << " s ago";
            if (!perk->isPermanent)
                out << ", cooldown " << pass.GetPerkCooldownRemaining(perk->perkId) << " s";
            out << '\n';
        }
    AutomationPerk* golems = pass.GetAutomationPerk();
    // Either the perk or its model may be absent. The golems come last, so leaving early costs no
    // other output.
    const auto* automations = golems ? golems->GetAutomationModel() : nullptr;
    if (!automations)
        return;
    for (const auto& [investment, model] : *automations) {
        if (!model)
            continue;
        // Prints the time that the perk works out now beside the one stored in the model, so that
        // the two can be compared.
        out << "golem on " << investment << ": " << golems->GetAutomationTimeLeft(investment) << " s left (saved "
            << model->remainingTime << "), holding";
        // Each worker is followed by the level in the model kept for it, as in "name@3", or by
        // "none" when that entry is null.
        for (const auto& [worker, before] : model->workers)
            out << ' ' << worker << '@' << (before ? std::to_string(before->level) : "none");
        out << '\n';
    }
}

/// The flag that the pass's conditions test, as the content's pass reward names it.
std::string PassFlag() {
    // The first flag condition with a true value is taken, in the order of the config. Flag
    // conditions with a false value and conditions of other types are passed over, and a pass with
    // none that fits makes the caller name the flag.
    const auto& config = EventPassManager::instance().config();
    if (config)
        for (const auto& prereq : config->prereqs)
            if (const auto* flag = dynamic_cast<const FlagPrerequisite*>(prereq.get()); flag && flag->value)
                return flag->key;
    throw PlaytestError("the pass tests no flag: name it, as in \"pass grant FLAG\"");
}

void Grant(Playtest& game, const std::string& flag) {
    // The flag travels as the reward's name. The pass is asked again after Apply, so the line
    // shows whether this flag was enough: another flag may be granted while the pass stays off.
    EventPassReward reward;
    reward.name = flag;
    reward.Apply();
    game.out() << "granted " << flag << ", pass " << (EventPassManager::instance().IsEnabled() ? "on" : "off") << '\n';
}

void Golem(Playtest& game, const std::string& investment) {
    EventPassManager& pass = EventPassManager::instance();
    const bool started = pass.StartAutomation(investment);
    // And stands it at the building, as the info dialog's golem button does.
    if (started)
        InvestmentManager::instance().SwitchToGolem(investment);
    // Looked up after the start, so the number is what remains once this golem is at work. Without
    // the perk it prints 0.
    const auto golems = pass.FindPerk(EventPassPerksNames::AUTOMATION_PERK);
    game.out() << (started ? "golem at work on " : "no golem started on ") << investment << ", "
               << (golems ? golems->stacks : 0) << " left\n";
}

void Activate(Playtest& game, const std::string& name) {
    EventPassManager& pass = EventPassManager::instance();
    // A refusal is printed and not thrown, so it does not count among the script's errors. Golem
    // treats a golem that did not start in the same way.
    if (!pass.ActivatePerk(name)) {
        game.out() << name << " refused\n";
        return;
    }
    game.out() << name << " active, " << pass.FindPerk(name)->stacks << " stacks\n";
}

const Command PASS("pass [grant|golem|perk] [NAME]",
                   "shows the event pass, each perk's stacks and cooldown, and the golems at work; \"pass grant "
                   "[FLAG]\" grants the pass reward; \"pass golem INVESTMENT\" sets a golem to work; \"pass perk "
                   "NAME\" activates a perk",
                   [](Playtest& game, const Arguments& arguments) {
                       if (arguments.count() == 0)
                           return Show(game);
                       const std::string& verb = arguments.Word(0);
                       // A flag given by name is used as it is, and PassFlag runs only without
                       // one. So "pass grant FLAG" works even when no config is loaded to search.
                       if (verb == "grant" && arguments.count() <= 2)
                           return Grant(game, arguments.count() == 2 ? arguments.Word(1) : PassFlag());
                       if (verb == "golem" && arguments.count() == 2)
                           return Golem(game, arguments.Word(1));
                       if (verb == "perk" && arguments.count() == 2)
                           return Activate(game, arguments.Word(1));
                       throw PlaytestError("usage: pass [grant [FLAG]] [golem INVESTMENT] [perk NAME]");
                   });

} // namespace
