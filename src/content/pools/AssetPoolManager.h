#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "framework/managers/BaseManager.h"
#include "framework/scene/ComponentUtil.h"

/// A component that resets itself when the instance it is part of is reused.
class IAssetPoolable {
public:
    virtual ~IAssetPoolable() = default;

    /// The instance was just taken, and is not yet where it will be shown.
    virtual void AssetPoolAwake() {}
    /// One frame later.
    virtual void AssetPoolStart() {}
    virtual void AssetPoolRelease() {}
};

/// Keeps instances of view templates for reuse. An instance is named after its template, and that name decides which
/// pool it goes back to.
class AssetPoolManager : public BaseManager<AssetPoolManager> {
public:
    /// The instance that was parked first, or a new one. Give it a parent at once: until then it counts as parked.
    Node* LoadAsset(const std::string& assetName);
    Node* LoadAsset(const Template& prefab);
    /// The T on the root of such an instance, from a name or a template.
    template <class T>
    T* LoadComponentAsset(const auto& asset, bool suppressDebugLog = false) {
        Node* instance = LoadAsset(asset);
        return instance ? ComponentUtil::GetComponent<T>(instance, suppressDebugLog) : nullptr;
    }

    /// Calls the release hooks now, and parks the instance after so many scaled seconds. Null is ignored.
    void ReleaseAsset(Node* instance, double delay = 0);

    /// Sees to it that the pool holds an instance.
    void PrewarmAsset(const std::string& assetName);
    Routine PrewarmAssets(std::vector<std::string> assetNames);
    int GetPoolCount(const std::string& assetName) const;

private:
    void OnQuit() override { StopAllRoutines(); }

    Node* GetFromPool(const std::string& assetName);
    Node* InstantiateAsset(const std::string& assetName);
    void AddToPool(Node* instance);
    void AwakePoolableBehaviours(Node& instance);

    std::unordered_map<std::string, Ref<Node>> m_poolsByAssetName;
};
