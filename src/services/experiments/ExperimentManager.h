#pragma once

#include "engine/core/Collections.h"
#include "framework/managers/BaseManager.h"

struct ExperimentConfig;
struct ExperimentsConfig;

/// Puts the player into one variant of each experiment, once, and answers which variant is active. An empty name
/// stands for no variant.
class ExperimentManager : public BaseManager<ExperimentManager> {
public:
    static constexpr const char* PELLAVANCE_ATTRIBUTE_ID = "variant";
    static constexpr const char* ACTIVE_EXPERIMENTS_TAG_KEY = "ActiveExperiments";

    /// The experiment and its new variant.
    static inline Event<const std::string&, const std::string&> experimentModifiedEvent;

    Routine PreInitialize();
    Routine Initialize();
    Routine Reset(bool initialize);

    const ExperimentsConfig* GetConfig() const;
    const ExperimentConfig* GetExperimentConfig(const std::string& experimentName) const;
    std::string GetDefaultVariantName(const std::string& experimentName) const;
    std::vector<std::string> GetVariantNames(const std::string& experimentName) const;
    std::string GetReplacementAssetPath(const std::string& experimentName, const std::string& variantName,
                                        const std::string& assetFileName) const;

    /// The variant in the player's save.
    std::string GetUserExperiment(const std::string& experimentName) const;
    bool IsExperimentActiveForUser(const std::string& experimentName) const;
    void SetExperiment(const std::string& experimentName, const std::string& variantName, bool save);

    /// The variant that the publisher had assigned at `Initialize`.
    std::string GetPellavanceResource(const std::string& experimentName) const;
    bool pellavanceResourcesChanged() const { return m_pellavanceResourcesChanged; }

    /// The saved variant, else the publisher's, else the default; whether or not the experiment's conditions pass.
    std::string GetActiveVariantName(const std::string& experimentName) const;
    /// The first replacement that an active variant has for the file, or empty.
    std::string GetActiveAssetPath(const std::string& assetFileName) const;
    /// The active variant of each experiment whose conditions pass.
    const StringMap<std::string>& activeExperiments() const { return m_activeExperiments; }
    /// "NoAds:VariantB,Prices:Low"
    std::string GetActiveExperimentsTag() const;

private:
    void OnCreate() override;
    void OnPellavanceResourcesUpdated();

    void TryBucketUser();
    void TryPrune();
    void RefreshPellavanceResources();
    void RefreshActiveExperiments();

    std::shared_ptr<ExperimentsConfig> m_config;
    StringMap<const ExperimentConfig*> m_experimentConfigsByName;
    StringMap<std::string> m_pellavanceResources;
    StringMap<std::string> m_activeExperiments;
    bool m_pellavanceResourcesChanged = false;
};
