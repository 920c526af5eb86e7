#pragma once

#include "events/pass/BasePerk.h"
#include "shop/config/CrateWaiver.h"

class IShopItemConfig;

/// Lets a crate of the event's shop be opened again at once while "ChestPerk" has stacks; each purchase uses one. It
/// sits on the crate's shop cell. The crate's record is shared configuration and is never written: the shop asks the
/// pass for the lifted cooldown where it reads it, and the cell follows the stacks as its `CrateWaiverCell`.
class ChestPerk : public BasePerk, public CrateWaiverCell {
public:
    /// The crate's configured cooldown in seconds, copied when the cell binds the perk.
    int cooldown = 0;
    std::shared_ptr<IShopItemConfig> shopItemsConfig;
    /// The perk had a stack at its last activation.
    bool haveStacks = false;

    void Activate(std::shared_ptr<PerkModel> model) override;
    void Deactivate(std::shared_ptr<PerkModel> model) override;
    void StackPerk(std::shared_ptr<PerkModel> model) override;
    void StackConsume(std::shared_ptr<PerkModel> model) override;
    void OnEventPassEnabled() override;
    void SetServing(bool serving) override { SetEnabled(serving); }
    /// The crate's cooldown is back as configured.
    void ResetCoolDown();

protected:
    void OnCreate() override;
};
