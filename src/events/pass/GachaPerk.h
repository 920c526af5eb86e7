#pragma once

#include "events/pass/BasePerk.h"

/// Marks the free pull of the event's crafting dialog, whose view carries it. Its deactivation raises nothing.
class GachaPerk : public BasePerk {
public:
    void Deactivate(std::shared_ptr<PerkModel> model) override;
    void OnEventPassEnabled() override;

protected:
    void OnCreate() override;
};
