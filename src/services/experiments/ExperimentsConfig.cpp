/*
 * Answers lookups on the configured experiments and picks a variant by weight. Lookups by name
 * treat an empty name as no variant, and problems in the data are logged while the caller gets
 * null or an empty string.
 */
#include "services/experiments/ExperimentsConfig.h"

#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"

DESCRIBE(ExperimentVariantConfig, void, name, percent, isDefault, replacementAssetPaths);
DESCRIBE(ExperimentConfig, void, name, variants, prereqs);
DESCRIBE(ExperimentsConfig, void, experiments);

// Searches from the back so that the later duplicate wins. The pointer reaches into `variants` and
// holds only while that vector is unchanged.
const ExperimentVariantConfig* ExperimentConfig::FindVariant(const std::string& variantName) const {
    const auto found =
        std::ranges::find(variants.rbegin(), variants.rend(), variantName, &ExperimentVariantConfig::name);
    return variantName.empty() || found == variants.rend() ? nullptr : &*found;
}

std::string ExperimentConfig::GetDefaultVariantName() const {
    for (const ExperimentVariantConfig& variant : variants)
        if (variant.isDefault && !variant.name.empty())
            return variant.name;
    Log::Warning("Cannot get default variant name; default variant not found.");
    return {};
}

std::vector<std::string> ExperimentConfig::GetVariantNames() const {
    std::vector<std::string> names;
    for (const ExperimentVariantConfig& variant : variants)
        if (!variant.name.empty())
            names.push_back(variant.name);
    return names;
}

std::string ExperimentConfig::GetReplacementAssetPath(const std::string& variantName,
                                                      const std::string& assetFileName) const {
    const ExperimentVariantConfig* variant = FindVariant(variantName);
    if (variant && !assetFileName.empty())
        return ValueOr(variant->replacementAssetPaths, assetFileName);
    Log::Warning("Cannot get replacement asset path; {}",
                 variant ? "assetFileName is null or empty." : "variantConfig is null.");
    return {};
}

// The weights need not add up to 100, since the roll is scaled by their sum. With weights 1, 0 and
// 3 the sum is 4: a roll of 0.5 gives 2, the running total goes 1, then 4, and the third variant
// is returned. The strict comparison gives a roll of 0 to the first positive weight.
const ExperimentVariantConfig* ExperimentConfig::RollForVariantBucketing(float roll) const {
    float sum = 0;
    for (const ExperimentVariantConfig& variant : variants)
        sum += std::max(variant.percent, 0.f);
    if (sum <= 0)
        Log::Error("Active Experiment: {} has missing variant distribution values (percent)", name);

    float total = 0;
    for (const ExperimentVariantConfig& variant : variants)
        if (variant.percent > 0 && (total += variant.percent) > sum * roll)
            return &variant;
    return nullptr;
}
