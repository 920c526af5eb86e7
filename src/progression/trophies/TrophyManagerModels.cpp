// The saved models: reading, resetting, archiving and cleaning them.
#include "progression/trophies/TrophyManager.h"

#include "state/models/TrophyModels.h"
#include "state/models/UserModel.h"
#include "state/user/UserManager.h"

// The pointer leads into the user's own data, so writing through it changes the saved state. It is
// null while there is no user for the mode.
StringMap<TrophyManager::Models>* TrophyManager::GetTrophies(GameMode gameMode) const {
    const auto user = UserManager::instance().GetUser(gameMode);
    return user ? &user->trophies : nullptr;
}

// Null means either no user or no model of this type yet. Readers treat both as an empty list.
TrophyManager::Models* TrophyManager::GetTrophiesInType(const std::string& trophyType, GameMode gameMode) const {
    StringMap<Models>* trophies = GetTrophies(gameMode);
    return trophies ? Lookup(*trophies, trophyType) : nullptr;
}

// The names are copies, so callers may erase or rename models while they walk the list. Archived
// models are included, which the quest difficulty count depends on.
std::vector<std::string> TrophyManager::GetTrophyNamesByType(const std::string& trophyType, GameMode gameMode) const {
    std::vector<std::string> names;
    if (const Models* models = GetTrophiesInType(trophyType, gameMode))
        for (const auto& [name, model] : *models)
            names.push_back(name);
    return names;
}

// Without createIfEmpty this is a pure lookup that may give null. With it, a missing model is
// built from its configuration and stored, even though the method is const.
std::shared_ptr<BaseTrophyModel> TrophyManager::GetTrophy(const std::string& trophyName, const std::string& trophyType,
                                                          bool createIfEmpty, GameMode gameMode) const {
    const Models* models = GetTrophiesInType(trophyType, gameMode);
    const auto saved = models ? ValueOr(*models, trophyName) : nullptr;
    if (saved || !createIfEmpty)
        return saved;
    StringMap<Models>* trophies = GetTrophies(gameMode);
    const auto trophy = GetTrophyConfig(trophyName);
    // Nothing is stored for a name without configuration or for an empty type, so a mistyped name
    // leaves no entry behind.
    if (!trophies || !trophy || trophyType.empty())
        return nullptr;
    // The first index creates the list of the type if needed. Caller and map share the returned
    // model, so later changes to it are changes to the saved one.
    return (*trophies)[trophyType][trophyName] = trophy->BuildTrophyModel();
}

// A trophy without a model reads as tier 0, so real tiers start at 1 and merely asking stores
// nothing.
int TrophyManager::GetAchievedTier(const std::string& trophyName, const std::string& trophyType,
                                   GameMode gameMode) const {
    const auto model = GetTrophy(trophyName, trophyType, false, gameMode);
    return model ? model->achievedTier : 0;
}

int TrophyManager::GetClaimedTier(const std::string& trophyName, const std::string& trophyType,
                                  GameMode gameMode) const {
    const auto model = GetTrophy(trophyName, trophyType, false, gameMode);
    return model ? model->claimedTier : 0;
}

// Looks at achieving alone. With a maximum of 3, 3 achieved and 2 claimed, the trophy is completed
// and has unclaimed rewards, but not all of its rewards are claimed.
bool TrophyManager::IsCompleted(const std::string& trophyName, const std::string& trophyType) const {
    return GetAchievedTier(trophyName, trophyType) >= GetMaxTier(trophyName);
}

bool TrophyManager::HasUnclaimedRewards(const std::string& trophyName, const std::string& trophyType) const {
    return GetClaimedTier(trophyName, trophyType) < GetAchievedTier(trophyName, trophyType);
}

bool TrophyManager::AreAllRewardsClaimed(const std::string& trophyName, const std::string& trophyType) const {
    return GetClaimedTier(trophyName, trophyType) >= GetMaxTier(trophyName);
}

// Stricter than IsCompleted: a trophy is listed here once its last tier is claimed, not when it is
// achieved.
std::vector<std::string> TrophyManager::GetCompletedTrophies(const std::string& trophyType) const {
    std::vector<std::string> names = GetTrophyNamesByType(trophyType);
    std::erase_if(names, [&](const std::string& name) { return !AreAllRewardsClaimed(name, trophyType); });
    return names;
}

std::vector<std::string> TrophyManager::GetInProgressTrophies(const std::string& trophyType) const {
    // Every counted statistic comes through here, so it copies only the few names that it answers.
    std::vector<std::string> names;
    // Archived copies drop out, as no configuration bears their name. A quest that is achieved but
    // not collected stays in, and so keeps its slot on the board.
    if (const Models* models = GetTrophiesInType(trophyType))
        for (const auto& [name, model] : *models)
            if (const auto* trophy = Lookup(m_trophyConfigsByName, name))
                if (model && model->claimedTier < (*trophy)->GetMaxTier())
                    names.push_back(name);
    return names;
}

// Goes by the configurations, so models without one cannot light up a notification.
bool TrophyManager::HasUnclaimedTrophies(const std::string& trophyType) const {
    return std::ranges::any_of(GetTrophyConfigsByType(trophyType),
                               [&](const auto& trophy) { return HasUnclaimedRewards(trophy->GetName(), trophyType); });
}

bool TrophyManager::IsArchivedTrophy(const std::string& trophyName) {
    // The suffix is searched for inside the name and not at its end, because a number follows it.
    return trophyName.find(ARCHIVED_TROPHY_SUFFFIX) != std::string::npos;
}

// Either sets both tiers to 0 and keeps the model, or takes the model away, by archiving or by
// erasing it. The archive flag has no effect unless removeModel is set.
void TrophyManager::ResetTrophy(const std::string& trophyName, const std::string& trophyType, bool removeModel,
                                bool archive) {
    const auto model = GetTrophy(trophyName, trophyType);
    if (!model)
        return;
    if (!removeModel) {
        model->achievedTier = model->claimedTier = 0;
        return;
    }
    // The configuration hears of the removal while the model still stands under its own name.
    if (const auto trophy = ValueOr(m_trophyConfigsByName, trophyName))
        trophy->OnTrophyModelDelete(*model);
    if (archive)
        ArchiveTrophy(trophyName, trophyType);
    else
        GetTrophiesInType(trophyType)->erase(trophyName);
}

// Takes the first free number: if 0 and 1 are in use, the copy gets 2. When all numbers up to the
// limit are taken, the model keeps its name. The list of the type must exist, which ResetTrophy
// has made sure of by finding the model.
void TrophyManager::ArchiveTrophy(const std::string& trophyName, const std::string& trophyType) {
    const Models& models = *GetTrophiesInType(trophyType);
    for (int number = 0; number < MAX_TROPHIES_TO_ARCHIVE; ++number) {
        const std::string archivedName = fmt::format("{}{}{}", trophyName, ARCHIVED_TROPHY_SUFFFIX, number);
        if (!models.contains(archivedName))
            return RenameTrophy(trophyName, trophyType, archivedName);
    }
}

// The old name must be in the list. A model already stored under the new name is replaced, so
// callers pick a name that is free or has no progress.
void TrophyManager::RenameTrophy(const std::string& trophyName, const std::string& trophyType,
                                 const std::string& newTrophyName) {
    Models& models = *GetTrophiesInType(trophyType);
    // This copy of the shared pointer keeps the model alive between the erase and the new entry.
    const auto model = models.at(trophyName);
    models.erase(trophyName);
    models[newTrophyName] = model;
}

// Walks the configurations, so archived and orphaned models are untouched. Counts and event follow
// once, after the last reset.
void TrophyManager::ResetAllTrophies(const std::string& trophyType, bool removeModel) {
    for (const auto& trophy : GetTrophyConfigsByType(trophyType))
        ResetTrophy(trophy->GetName(), trophyType, removeModel);
    Recount(trophyType);
    trophiesUpdatedEvent(trophyType);
}

// Walks the stored names instead, and so also removes archived models and those whose
// configuration is gone.
void TrophyManager::RemoveAllTrophyModels(const std::string& trophyType) {
    for (const std::string& name : GetTrophyNamesByType(trophyType))
        ResetTrophy(name, trophyType, true);
    Recount(trophyType);
    trophiesUpdatedEvent(trophyType);
}

void TrophyManager::CleanupInvalidTrophies() {
    // When the configuration failed to load every model would look like an orphan.
    if (!m_config)
        return;
    for (const std::string& type : GetTrophyTypes()) {
        // The list is a copy, which the body needs because it renames and erases entries of the
        // map.
        for (const std::string& name : GetTrophyNamesByType(type)) {
            const auto model = GetTrophy(name, type);
            if (!model || IsArchivedTrophy(name) || m_trophyConfigsByName.contains(name))
                continue;
            if (const auto heir = FindHeir(name, type)) {
                // The model moves first, then the heir is told the old name so that it can adapt
                // the model. The pointer fetched above stays valid through the move.
                RenameTrophy(name, type, heir->GetName());
                heir->OnTrophyModelRename(*model, name);
                Log::Warning("Renaming trophy: {} => {}", name, heir->GetName());
            } else if (type == TrophyType::QUEST) {
                // It would hold a place on the board that no quest can take.
                ResetTrophy(name, type, true);
                Log::Warning("Removing invalid trophy: {}", name);
            } else {
                // Rules that lack it for now must not cost the player what was reached; it plays again once they
                // have it back.
                Log::Warning("Keeping a trophy that the rules do not know: {}", name);
            }
        }
    }
}

/// The first trophy of the type that is named like the orphan up to its last "_", unless that one has progress of its
/// own. For a quest, being on display is progress.
std::shared_ptr<ITrophyConfig> TrophyManager::FindHeir(const std::string& orphanName,
                                                       const std::string& trophyType) const {
    // "Dig_Copper_2" gives the stem "Dig_Copper". Without any "_" the whole name is the stem.
    const std::string stem = orphanName.substr(0, orphanName.rfind('_'));
    const bool isQuest = trophyType == TrophyType::QUEST;
    // A quest of another level would take up a slot and could never be achieved.
    for (const auto& trophy : isQuest ? GetAvailableTrophies(trophyType) : GetTrophyConfigsByType(trophyType)) {
        if (!trophy->GetName().starts_with(stem))
            continue;
        const auto own = GetTrophy(trophy->GetName(), trophyType);
        const bool hasProgress = own && (isQuest || own->achievedTier || own->claimedTier);
        // The first match decides. If it has progress the search ends with null, and later
        // trophies with the same stem are not tried.
        return hasProgress ? nullptr : trophy;
    }
    return nullptr;
}
