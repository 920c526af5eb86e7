#pragma once

#include <memory>

#include "engine/core/Event.h"

class IShopItemConfig;
class Node;

/// What a crate's cell follows of the waiver bound to it.
class CrateWaiverCell {
public:
    virtual ~CrateWaiverCell() = default;

    /// The stacks left, each time they may have changed.
    Event<int> stacksEvent;

    /// Serves the cell, or rests while waiving is not offered.
    virtual void SetServing(bool serving) = 0;
};

/// Waives the cooldown of the crates that use it while it has stacks, and each purchase of such a crate spends one:
/// the chests of a festival's pass. The shop asks this of whoever waives, which registers itself, so that the shop
/// needs not know the feature.
class CrateWaiver {
public:
    /// Null with none registered.
    static CrateWaiver* Registered();
    /// Takes the place of the one registered before. It stays registered until it is destroyed.
    static void Register(CrateWaiver& waiver);

    /// Raised when waiving begins to be offered, as the pass is bought.
    static inline Event<> offeredEvent;

    virtual ~CrateWaiver() = default;

    virtual bool IsOffered() const = 0;
    /// Offered, with a stack left.
    virtual bool IsLifted() const = 0;
    /// 0 while it is not offered.
    virtual int GetStacks() const = 0;
    /// Uses one stack, as a record of the purchase that it waits for; nothing without one.
    virtual void Spend() = 0;
    /// The waiver of a crate's cell, made on the cell's node the first time and bound to the crate.
    virtual CrateWaiverCell* Bind(Node& cellNode, const std::shared_ptr<IShopItemConfig>& crate) = 0;
};
