#pragma once

#include <memory>
#include <vector>

#include "framework/BaseModel.h"

class IReward;

/// What a real-money purchase is to grant, written down when it starts, so that a delivery after a restart pays
/// the item that the player bought, even once the shop no longer offers it.
class IAPPurchaseRecordModel : public BaseModel {
public:
    std::string productId;
    std::string bundleName;
    /// Empty for a bundle bought without a shop item.
    std::string shopItemName;
    std::vector<std::shared_ptr<IReward>> rewards;
    /// Server seconds.
    int timestamp = 0;
    /// Given to the store with the purchase, which hands it back with the delivery: only the delivery of this purchase
    /// pays what the record holds. A record without one, as older saves have, pays nothing.
    std::string key;
};

/// A real-money purchase that was granted and not yet shown to the player, kept with the grant so that what it brought
/// is shown at the next start when the game ends first.
class UnseenPurchaseModel : public BaseModel {
public:
    std::string transactionId;
    /// What the grant gave.
    std::vector<std::shared_ptr<IReward>> rewards;
    /// The workers that it brought, introduced once what it brought has been shown.
    std::vector<std::string> workers;
};
