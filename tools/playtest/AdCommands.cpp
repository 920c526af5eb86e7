// The commands that drive the stand-in ad service.
#include <ostream>

#include "platform/LocalServices.h"
#include "playtest/Command.h"

namespace {

// SetAnswer looks the word up here. The error text in SetAnswer and both usage texts of the
// command spell the same words out again, so a new answer has to be added there as well.
constexpr std::pair<const char*, VideoAnswer> ANSWERS[] = {
    {"watch", VideoAnswer::Watch}, {"closefirst", VideoAnswer::ClosedFirst},
    {"close", VideoAnswer::Close}, {"fail", VideoAnswer::Fail},
    {"late", VideoAnswer::Late},   {"never", VideoAnswer::Never}};

// The match is exact and case-sensitive. A word that is not in the table throws before anything is
// written, so the answer set earlier stays in force.
void SetAnswer(const std::string& word) {
    for (const auto& [name, answer] : ANSWERS) {
        if (word == name) {
            Service<LocalServices>().ads.answer = answer;
            return;
        }
    }
    throw PlaytestError("a video answers watch, closefirst, close, fail, late or never");
}

/// A credit as the service may send it: a count, or one of the ill-formed ones a game must survive.
Json MakeCredit(const Arguments& arguments) {
    // Word 0 is "credit" itself, so the choice stands at index 1.
    const std::string& word = arguments.Word(1);
    if (word == "none")
        return Json::MakeObject();
    if (word == "zero")
        return Json::MakeObject({{"credits", 0}});
    if (word == "text")
        return Json::MakeObject({{"credits", "ten"}});
    // The cast comes before the shift because shifting a 32-bit int by 32 places is undefined. The
    // result is 4294967296, one more than an unsigned 32-bit number can hold.
    if (word == "huge")
        return Json::MakeObject({{"credits", std::int64_t(1) << 32}});
    // Every other word has to be a number: Amount throws on text, on a negative number and on one
    // above 2e9. The cast cuts off a fraction, so "2.7" sends 2.
    return Json::MakeObject({{"credits", static_cast<std::int64_t>(arguments.Amount(1))}});
}

const Command ADS("ads [answer|credit] [CHOICE]",
                  "prints what the ad service was told: app key, user id, segment, and what it showed, one a line; "
                  "\"ads answer watch|closefirst|close|fail|late|never\" sets how every video answers from then on; "
                  "\"ads credit N|none|zero|text|huge\" adds a credit that the next poll sends, and \"ads credit "
                  "fail\" fails the polls until one is added",
                  [](Playtest& game, const Arguments& arguments) {
                      LocalAdService& ads = Service<LocalServices>().ads;
                      if (arguments.count() == 0) {
                          game.out() << "app key " << (ads.started() ? ads.appKey() : "(not started)") << '\n'
                                     << "user id " << ads.userId() << '\n'
                                     << "segment " << ads.segment() << '\n';
                          for (const std::string& shown : ads.shown())
                              game.out() << "shown " << shown << '\n';
                      } else if (arguments.Word(0) == "answer" && arguments.count() == 2) {
                          SetAnswer(arguments.Word(1));
                      } else if (arguments.Word(0) == "credit" && arguments.count() == 2) {
                          // "fail" only turns the polls off and adds no credit. Any other choice
                          // turns them on again, which is how a failing service is brought back.
                          ads.pollsSucceed = arguments.Word(1) != "fail";
                          if (ads.pollsSucceed)
                              ads.AddCredit(MakeCredit(arguments));
                      } else {
                          // Command::Run lets one to three words through, as both arguments are
                          // optional, so "ads answer" without a choice gets this far and ends
                          // here.
                          throw PlaytestError("usage: ads [answer watch|closefirst|close|fail|late|never] [credit "
                                              "N|none|zero|text|huge|fail]");
                      }
                  });

} // namespace
