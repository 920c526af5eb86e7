/*
 * Registers the member tables of the resource configuration and answers whether a resource's
 * conditions pass and whether it carries a tag.
 */
#include "state/resources/ResourceConfig.h"

#include "engine/reflect/Describe.h"
#include "state/IEffect.h"
#include "state/prerequisites/PrerequisiteHelper.h"

DESCRIBE(ResourceGeneratorConfig, void, bonus, interval);
DESCRIBE(ResourceConfig, void, name, gameMode, prereqs, tags, generator, effects);
DESCRIBE(ResourcesConfig, void, resources);

bool ResourceConfig::IsActive() const {
    return PrerequisiteHelper::CheckPrerequisites(prereqs);
}

// An empty tag matches nothing, even if the list holds an empty entry.
bool ResourceConfig::HasTag(std::string_view tag) const {
    return !tag.empty() && Contains(tags, tag);
}
