#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/config/ConfigManager.h"

/// The content of a live event: for each domain of the game, the file under "config/user_events" that stands for the
/// main game's configuration while the event runs.
struct UserEventTemplateConfig {
    static constexpr std::string_view CONFIG_PATH = ConfigManager::EVENT_DIRECTORY;
    static constexpr std::string_view GACHA_BOXES_PATH = "gacha_boxes";

    /// `eventTemplate.GetConfig<ShopConfig>(eventTemplate.shop)`. Null for an empty name and, after a warning, for a
    /// file that cannot be read.
    template <class T>
    std::shared_ptr<T> GetConfig(const std::string& configFileName, std::string_view subSection = {}) const {
        if (configFileName.empty())
            return nullptr;
        const std::string directory = fmt::format("{}{}{}", CONFIG_PATH, subSection.empty() ? "" : "/", subSection);
        auto config = ConfigManager::instance().GetConfig<T>(directory, configFileName);
        if (!config)
            Log::Warning("{}: unable to load file {} from path {}", name, configFileName, directory);
        return config;
    }
    /// The file of every domain, by the name of its member.
    StringMap<std::string> GetConfigFileNames() const;

    Sprite GetIcon() const;
    Sprite GetBanner() const;
    Template GetPromoPrefab() const;
    std::string LocalizeName() const;
    std::string LocalizeDescription() const;

    /// Also the suffix of the event's sprite, template and text keys.
    std::string name;
    /// Speaks the event's introduction in place of the narrators of its steps.
    std::string narratorName;

    std::string crafting;
    std::string gachaBoxes;
    std::string investments;
    std::string items;
    std::string prestige;
    std::string resources;
    std::string shop;
    std::string trophies;
    std::string workers;
    std::string abilities;
    std::string loot;
    std::string rewardVideos;
    std::string adHocReward;
    std::string idle;
    std::string subscriptions;
    std::string traits;
    std::string tutorials;
    std::string leaderboard;
    std::string progressionLeaderboard;
    /// Its default user is what a save of the event starts as.
    std::string session;
    std::string rewards;
    std::string eventPass;
};
