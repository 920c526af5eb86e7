#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/reflect/Object.h"
#include "framework/GameMode.h"
#include "framework/ICellData.h"
#include "progression/workers/WorkerRarity.h"

/// One character who serves an investment.
class WorkerConfig : public Object, public ICellData {
public:
    std::string GetId() const override { return name; }

    std::string LocalizeName() const;
    std::string LocalizeDescription() const;
    std::string LocalizeRarity(bool includeColor = false) const;
    Color GetRarityColor() const;
    /// `None` stands for the worker's own `gameMode`.
    Sprite LoadIcon(GameMode mode = GameMode::None) const;
    Sprite LoadBackgroundImage(GameMode mode = GameMode::None) const;
    /// The key of the template of the worker's figure.
    std::string GetPrefabName(bool forActiveEvent = false) const;

    std::string name;
    WorkerGender gender = WorkerGender::None;
    WorkerRarity rarity = WorkerRarity::None;
    std::vector<std::string> tags;
    /// The worker's identity in analytics.
    std::string id;
    /// The game mode whose sprites show the worker; `None` is the current one.
    GameMode gameMode = GameMode::None;
};

/// The workers as the worker manager hands them out: configuration, which nothing changes once it is read.
using WorkerConfigs = std::vector<std::shared_ptr<const WorkerConfig>>;
