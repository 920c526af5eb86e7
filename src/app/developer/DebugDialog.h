/*
 * Declares the dialog's click handlers, the widgets its view binds, and the state it carries from
 * click to click. The handlers for single steps forward to ModifyWorkerLevel and
 * ModifyPrestigeDelta with 1 or -1, so limits and label updates live in one place. The private
 * fields collect what OnClosed reads.
 */
#pragma once

#include "app/developer/DebugButtonCell.h"
#include "ui/dialogs/BaseDialog.h"

class Dropdown;

/// The test console of development builds. Most changes act at once; time travel and a change of the prestige level
/// wait until it closes.
class DebugDialog : public BaseDialog {
public:
    void Populate();

    void OnWorkerDropdownValueChange();
    void OnIncrementWorkerLevel() { ModifyWorkerLevel(m_currentWorkerName, 1); }
    void OnDecrementWorkerLevel() { ModifyWorkerLevel(m_currentWorkerName, -1); }
    void OnIncrementPrestigeLevel() { ModifyPrestigeDelta(1); }
    void OnDecrementPrestigeLevel() { ModifyPrestigeDelta(-1); }
    void OnAutoamteUpToCurrentLevel();

    void ModifyWorkerLevel(const std::string& workerName, int delta);
    void ModifyPrestigeDelta(int delta);
    void AddTime(int seconds);
    static void AddResource(const std::string& resourceName, int amount);

    Ref<DebugButtonCellLayout> resourceDebugButtonCellLayout;
    Ref<DebugButtonCellLayout> timeDebugButtonCellLayout;
    Ref<DebugButtonCellLayout> userDebugButtonCellLayout;
    Ref<Dropdown> characterDropdown;
    Ref<Label> workerLevelText;
    Ref<Label> prestigeLevelText;
    Ref<Label> playfabIDText;
    Ref<Label> buildInfoText;
    Ref<Label> productionPerSecondText;

protected:
    void OnClosed() override;

private:
    void PopulateButtons();
    void PopulateWorkers();
    void PopulateInfo();
    void RevokeUnearnedAutomation(const std::string& workerName);
    void Restart(int prestigeLevelDelta);

    // The dropdown's selection, copied on each change and used by both worker level buttons; empty
    // until a worker has been picked.
    std::string m_currentWorkerName;
    // Set when automation has been changed behind the running game's back, and not cleared again
    // by this class.
    bool m_requireSoftRestart = false;
    // The net sum of the time buttons, negative for a jump back; 0 means no jump.
    int m_timeTravelSecondsOnClose = 0;
    /// Nothing until the player changes it.
    std::optional<int> m_prestigeLevelOnClose;
};
