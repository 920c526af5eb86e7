#pragma once

#include "engine/core/Collections.h"
#include "state/prerequisites/IPrerequisite.h"

struct ExperimentVariantConfig {
    std::string name;
    /// A relative weight; only positive ones take part.
    float percent = 0;
    bool isDefault = false;
    /// By the file name of the asset that is replaced.
    StringMap<std::string> replacementAssetPaths;
};

struct ExperimentConfig {
    /// Of two variants with one name, the later counts.
    const ExperimentVariantConfig* FindVariant(const std::string& variantName) const;
    /// Empty, with a warning, when no variant is the default.
    std::string GetDefaultVariantName() const;
    std::vector<std::string> GetVariantNames() const;
    std::string GetReplacementAssetPath(const std::string& variantName, const std::string& assetFileName) const;
    /// The variant on which a value from 0 to 1 falls; none at 1, or without weights.
    const ExperimentVariantConfig* RollForVariantBucketing(float roll) const;

    std::string name;
    std::vector<ExperimentVariantConfig> variants;
    Prerequisites prereqs;
};

struct ExperimentsConfig {
    std::vector<ExperimentConfig> experiments;
};
