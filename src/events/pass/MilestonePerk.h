#pragma once

#include "events/pass/BasePerk.h"

/// A marker of the pass on a view of the event, with no effect of its own. Deactivated, it leaves the registry.
class MilestonePerk : public BasePerk {
public:
    void Activate(std::shared_ptr<PerkModel> model) override;
    void Deactivate(std::shared_ptr<PerkModel> model) override;
    void StackPerk(std::shared_ptr<PerkModel> model) override;
    void StackConsume(std::shared_ptr<PerkModel> model) override;
    void OnEventPassEnabled() override;

protected:
    void OnCreate() override;
};
