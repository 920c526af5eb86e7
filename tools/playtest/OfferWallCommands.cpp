// The commands that open the offer wall and the stackable ads dialog.
#include "ads/offerwall/OfferWallManager.h"
#include "ads/stackable/StackableAdsDialog.h"
#include "playtest/Command.h"

namespace {

const Command OFFERWALL("offerwall", "opens the offer wall as the shop's link does: from the shop, or not at all",
                        [](Playtest&, const Arguments&) {
                            OfferWallManager& offerWall = OfferWallManager::instance();
                            // Tested up front because the call below gives this command no result
                            // to judge by: once past this line, the command counts as done.
                            if (!offerWall.IsOfferWallAvailable())
                                throw PlaytestError("the offer wall is not available");
                            offerWall.DisplayOfferWall("ShopDialog");
                        });

const Command STACKABLE("stackable", "opens the stackable ads dialog as the board's ad button does",
                        [](Playtest&, const Arguments&) {
                            // Here the call itself reports whether the dialog opened, so a refusal
                            // becomes a failed command, which Playtest::Run logs under the
                            // script's line.
                            if (!DialogHelper::DisplayStackableAdsDialog(false, true))
                                throw PlaytestError("the stackable ads dialog did not open");
                        });

} // namespace
