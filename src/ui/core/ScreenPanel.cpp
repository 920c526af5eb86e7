/*
 * Creates screens by class name inside the screen container.
 */
#include "ui/core/ScreenPanel.h"

#include "engine/scene/ViewBinding.h"
#include "ui/core/ViewManager.h"

DESCRIBE(ScreenPanel, Component, screenContainer);

void ScreenPanel::OnCreate() {
    if (!screenContainer)
        Log::Error("{} has an empty screenContainer!", className());
}

BaseScreen* ScreenPanel::AddScreen(const std::string& screenClass) {
    // The view manager prefers a template made for the present canvas type over the general one.
    const Template prefab = ViewManager::instance().FindViewTemplate(screenClass);
    const TypeInfo* type = TypeInfo::Find(screenClass);
    // Nothing is instantiated until the template is found, the class is registered and the
    // template carries it; the two warnings tell which step failed.
    if (!prefab)
        Log::Warning("Cannot add screen; screenPrefab is null {}", screenClass);
    else if (!type || !prefab.Has(*type))
        Log::Warning("Cannot add screen; screenComponent is null: {}", screenClass);
    else
        return prefab.Instantiate<BaseScreen>(screenContainer);
    return nullptr;
}
