#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class PerkModel;

/// A behaviour that serves one perk of the pass. The pass manager tells it what happens to its perk, and it tells the
/// views through its four events. Enabled, it registers itself with the manager; destroyed, it leaves the registry.
class BasePerk : public Component {
public:
    /// The perk it serves; each concrete perk sets it.
    std::string perkName;

    // The model is null for the deactivation of a timed perk, which the manager has already removed.
    Event<std::shared_ptr<PerkModel>> PerkEnableEvent;
    Event<std::shared_ptr<PerkModel>> PerkDisableEvent;
    Event<std::shared_ptr<PerkModel>> PerkStackEvent;
    Event<std::shared_ptr<PerkModel>> PerkStackConsumeEvent;

    virtual void Activate(std::shared_ptr<PerkModel> model);
    virtual void Deactivate(std::shared_ptr<PerkModel> model);
    virtual void StackPerk(std::shared_ptr<PerkModel> model);
    virtual void StackConsume(std::shared_ptr<PerkModel> model);
    virtual void OnEventPassEnabled() {}

protected:
    void OnEnable() override;
    void OnDestroy() override;
};
