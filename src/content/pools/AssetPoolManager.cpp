/*
 * Hands out instances of assets by name and collects released ones for reuse. Each asset name has
 * its own inactive pool node under this manager. LoadAsset looks in the pool first, instantiates
 * if it is empty, and then sees to the awake and start hooks; ReleaseAsset calls the release hooks
 * and pools the instance. An instance finds its pool by its node name, so that name must not
 * change while it is in use.
 */
#include "content/pools/AssetPoolManager.h"

#include "content/assets/PrefabManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/performance/TargetFrameRateYielder.h"

DESCRIBE_MANAGER(AssetPoolManager);

namespace {

using Poolables = std::vector<Ref<IAssetPoolable>>;

// Inactive children are included, so a hidden part gets its hooks too. The Refs let CallEach pass
// over a component that an earlier hook destroyed.
Poolables FindPoolables(const Node& instance) {
    const auto found = instance.GetComponentsInChildren<IAssetPoolable>(Include::Inactive);
    return {found.begin(), found.end()};
}

void CallEach(const Poolables& poolables, void (IAssetPoolable::*hook)()) {
    for (const Ref<IAssetPoolable>& poolable : poolables)
        if (poolable)
            RunLogged([&] { (*poolable.*hook)(); });
}

} // namespace

Node* AssetPoolManager::LoadAsset(const std::string& assetName) {
    if (assetName.empty()) {
        Log::Warning("Cannot load asset; asset name is null or empty.");
        return nullptr;
    }
    Node* instance = GetFromPool(assetName);
    if (!instance)
        instance = InstantiateAsset(assetName);
    if (instance)
        AwakePoolableBehaviours(*instance);
    return instance;
}

Node* AssetPoolManager::LoadAsset(const Template& prefab) {
    if (prefab)
        return LoadAsset(prefab.name());
    Log::Warning("Cannot load asset; asset prefab is null.");
    return nullptr;
}

void AssetPoolManager::ReleaseAsset(Node* instance, double delay) {
    if (!instance)
        return;
    // A release hook may destroy the instance, and the Ref shows that afterwards.
    const Ref<Node> released = instance;
    CallEach(FindPoolables(*instance), &IAssetPoolable::AssetPoolRelease);
    if (!released)
        return;
    // The hooks have run already, and the delay holds back just the pooling. If the instance has
    // gone by then, AddToPool gets null and logs a warning.
    if (delay > 0)
        CallAfter(delay, [this, released] { AddToPool(released); });
    else
        AddToPool(released);
}

void AssetPoolManager::PrewarmAsset(const std::string& assetName) {
    // One pooled instance is enough, so a name listed twice is instantiated once. No pool hooks
    // are called here; they wait for LoadAsset.
    if (!assetName.empty() && GetPoolCount(assetName) == 0)
        AddToPool(InstantiateAsset(assetName));
}

// The names are taken by value, because the routine can go on after its caller's list has gone.
Routine AssetPoolManager::PrewarmAssets(std::vector<std::string> assetNames) {
    TargetFrameRateYielder yielder;
    for (const std::string& assetName : assetNames) {
        PrewarmAsset(assetName);
        if (yielder.Check())
            co_await NextFrame();
    }
}

int AssetPoolManager::GetPoolCount(const std::string& assetName) const {
    const Node* pool = ValueOr(m_poolsByAssetName, assetName);
    return pool ? pool->childCount() : 0;
}

Node* AssetPoolManager::GetFromPool(const std::string& assetName) {
    // A count above 0 also proves that the map has a live pool node for this name, which the next
    // line relies on.
    if (GetPoolCount(assetName) == 0)
        return nullptr;
    Node* instance = m_poolsByAssetName[assetName]->children().front();
    instance->SetActive(true);
    return instance;
}

Node* AssetPoolManager::InstantiateAsset(const std::string& assetName) {
    const Template prefab = PrefabManager::instance().GetPrefab(assetName);
    Node* instance = prefab ? prefab.Instantiate() : nullptr;
    // AddToPool later uses this name as the key of the pool.
    if (instance)
        instance->SetName(assetName);
    else
        Log::Warning("Unable to instantiate asset {}; unable to find asset.", assetName);
    return instance;
}

void AssetPoolManager::AddToPool(Node* instance) {
    if (!instance)
        return Log::Warning("Cannot add to pool; asset instance is null.");
    Ref<Node>& pool = m_poolsByAssetName[instance->name()];
    // Null for the first instance of a name, and also if the pool node has been destroyed.
    if (!pool) {
        pool = &Node::Create("(Pool) " + instance->name(), &node());
        pool->SetActive(false);
    }
    instance->SetActive(false);
    instance->SetParent(pool);
}

void AssetPoolManager::AwakePoolableBehaviours(Node& instance) {
    const Poolables poolables = FindPoolables(instance);
    if (poolables.empty())
        return;
    CallEach(poolables, &IAssetPoolable::AssetPoolAwake);
    // The awake hooks above run before LoadAsset returns, while the start hooks are handed to
    // CallAfter. The lambda copies the Refs, as poolables ends with this call, and skips
    // components that are gone by then.
    CallAfter(0, [poolables] { CallEach(poolables, &IAssetPoolable::AssetPoolStart); });
}
