#pragma once

#include <filesystem>
#include <optional>

#include "engine/scene/Scene.h"

/// Stores a text, as it is, as the player's main save. Only the login tells whose account that is, so it is done in the
/// frame between the first login and its answer, before the game can have read anything.
class SaveInstaller : public SceneSystem {
public:
    /// Throws when the file cannot be read.
    void Prepare(const std::filesystem::path& file);
    bool pending() const { return m_text.has_value(); }

private:
    void OnFrameEnd() override;

    std::optional<std::string> m_text;
};
