/*
 * Declares conditions that hang on configuration and the running game, each with one field of its
 * own to match.
 */
#pragma once

#include "framework/GameMode.h"
#include "state/prerequisites/BasePrerequisite.h"

/// How configuration switches an object off.
class DisabledPrerequisite : public BasePrerequisite {
public:
    bool Check() const override { return !disabled; }

    // True by default, so naming this condition without its field is enough to switch an object
    // off.
    bool disabled = true;
};

class DevelopmentModePrerequisite : public BasePrerequisite {
public:
    bool Check() const override;

    bool developmentMode = true;
};

class GameModePrerequisite : public BasePrerequisite {
public:
    bool Check() const override;

    // Left at `None`, it gives no warning and passes only while the current mode is `None` as
    // well.
    GameMode gameMode = GameMode::None;
};

class AssetBundlesLoadedPrerequisite : public BasePrerequisite {
public:
    bool Check() const override;

    bool loaded = true;
};

class PlatformPrerequisite : public BasePrerequisite {
public:
    bool Check() const override;

    /// As `GetPlatformName` spells them.
    std::optional<std::vector<std::string>> platforms;
};
