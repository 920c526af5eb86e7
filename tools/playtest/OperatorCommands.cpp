// What the operators do to a player's data while the game runs.

#include "platform/LocalServices.h"
#include "playtest/Command.h"

namespace {

/// A reward or an item in JSON, or a resource's name followed by an amount.
Json ReadGift(const Arguments& arguments) {
    // Three words are "gift", a name and an amount, so "gift Premium 50" becomes a ResourceReward
    // with resourceName Premium and amount 50.
    if (arguments.count() == 3)
        return Json::MakeObject(
            {{"$type", "ResourceReward"}, {"resourceName", arguments.Word(1)}, {"amount", arguments.Amount(2)}});
    // Text that does not parse and JSON that is not an object both end in the one message below:
    // "gift 50" parses, but as a number, and is refused.
    try {
        Json gift = Json::Parse(arguments.Word(1));
        if (gift.isObject())
            return gift;
    } catch (const JsonError&) {
    }
    throw PlaytestError("a gift is a reward or an inbox item in JSON, or a resource and an amount");
}

const Command
    OPERATORS("operators gift GIFT [AMOUNT]",
              "puts a gift into the inbox of the player who is logged in, as the operators would: a "
              "resource and an amount (\"operators gift Premium 50\"), or a reward or an inbox item in JSON; the game "
              "finds it when it next reads the player's data: at its next poll, save of a claim or start",
              [](Playtest&, const Arguments& arguments) {
                  if (arguments.count() < 2 || arguments.count() > 3 || arguments.Word(0) != "gift")
                      throw PlaytestError("usage: operators gift GIFT [AMOUNT]");
                  // The account is tested before it is dereferenced for the gift.
                  LocalBackend& backend = Service<LocalServices>().backend;
                  if (!backend.account())
                      throw PlaytestError("nobody is logged in");
                  // Read outside the try block, so a malformed gift keeps its own message. A
                  // JsonError caught below is then reported as a problem with the stored inbox.
                  const Json gift = ReadGift(arguments);
                  try {
                      backend.GiftToInbox(*backend.account(), gift);
                  } catch (const JsonError& error) {
                      throw PlaytestError(std::string("the player's inbox cannot be read: ") + error.what());
                  }
              });

} // namespace
