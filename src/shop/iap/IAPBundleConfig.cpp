/*
 * Works out what a real-money bundle is on the running platform and under which conditions it can
 * be bought, and fills bundles from the common values of their file. `GetIAPBundleConfigs` drives
 * the filling, which goes field by field through the reflection data; the common conditions pass
 * through `PrependPrerequisites`, which first has `GetPrerequisites` complete the bundle's own
 * list. The product id and the completed list are each made once and kept in mutable members.
 */
#include "shop/iap/IAPBundleConfig.h"

#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "framework/platform/PlatformUtil.h"
#include "framework/platform/SystemInfoHelper.h"
#include "platform/store/StoreTypes.h"
#include "rewards/IReward.h"
#include "shop/config/PurchaseItemLimitResetConfig.h"
#include "state/prerequisites/ComplexPrerequisite.h"
#include "state/prerequisites/DatePrerequisites.h"
#include "state/prerequisites/StatePrerequisites.h"

// `TryApplyCommonValues` walks the described fields, so a new member has to be listed here to be
// filled from the common values.
DESCRIBE(IAPBundleConfig, void, name, type, analyticsType, androidProductId, iOSProductId, webProductId, realMoneyValue,
         gameMode, prereqs, rewards, period, isStorePromoted, purchaseCountReset);
DESCRIBE(IAPBundlesConfig, void, commonValues, bundles);

namespace PlatformUtil = Vazorodo::PlatformUtil;

namespace {

/// Null, none, 0, false, an empty text or list, or the first member of an enumeration.
bool IsUnset(const Field& field, const void* value) {
    if (field.ops->isBlank(value))
        return true;
    // What is not blank is judged by its written form, so a value that writes as null or as an
    // empty array counts as unset too.
    JsonWriter writer;
    const Json json = field.ops->write(value, writer);
    return json.isNull() || (json.isArray() && json.items().empty());
}

} // namespace

bool IAPTypeExtensions::IsSupported(IAPType type) {
    return type == IAPType::Consumable || type == IAPType::Subscription;
}

int IAPTypeExtensions::GetStoreProductType(IAPType type) {
    switch (type) {
    case IAPType::Consumable:
        return static_cast<int>(StoreProductType::Consumable);
    case IAPType::NonConsumable:
        return static_cast<int>(StoreProductType::NonConsumable);
    case IAPType::Subscription:
        return static_cast<int>(StoreProductType::Subscription);
    // `None` ends here. `NonConsumable` does have a store number above, although `IsSupported`
    // refuses it.
    default:
        Log::Error("IAPType {} is not supported by the store.", EnumName(type));
        return -1;
    }
}

const std::string& IAPBundleConfig::productId() const {
    // The optional tells "not worked out yet" from an empty id, so an unhandled platform warns
    // once. Changes to the id fields after the first call do not reach the kept id.
    if (!m_productId) {
        // The editor is built for Android, as the store that it talks to is Android's.
        if (PlatformUtil::isAndroid() || PlatformUtil::isEditor()) {
            m_productId = fullAndroidProductId();
        } else if (PlatformUtil::isIPhone()) {
            m_productId = fulliOSProductId();
        } else if (PlatformUtil::isWeb()) {
            m_productId = webProductId;
        } else {
            Log::Warning("Cannot get product id; unhandled platform.");
            m_productId.emplace();
        }
    }
    return *m_productId;
}

std::string IAPBundleConfig::fullAndroidProductId() const {
    // With the identifier "com.example.game" and the id "gems" this gives "com.example.game.gems".
    return Vazorodo::SystemInfoHelper::bundleIdentifier() + "." + androidProductId;
}

std::string IAPBundleConfig::fulliOSProductId() const {
    return Vazorodo::SystemInfoHelper::bundleIdentifier() + "." + iOSProductId;
}

const Prerequisites& IAPBundleConfig::GetPrerequisites() const {
    if (!prereqs)
        prereqs.emplace();
    // Reads the old flag and sets it in one step, so a second call returns here and cannot add the
    // limit and the windows twice.
    if (std::exchange(m_prerequisitesCompleted, true))
        return *prereqs;
    if (const auto limit = CreatePurchaseLimitPrerequisite()) {
        // An equivalent condition that the configuration already lists is kept, and the built one
        // is dropped.
        const bool known =
            std::ranges::any_of(*prereqs, [&](const auto& prereq) { return limit->IsEquivalent(prereq.get()); });
        if (known)
            Log::Warning(
                "Could not add PurchaseItemLimitResetConfig.CounterPrerequisite; prerequisite already exists in "
                "IAPBundleConfig : {}",
                name);
        else
            prereqs->push_back(limit);
    }
    if (purchaseCountReset && purchaseCountReset->startEndPrereqs)
        prereqs->push_back(purchaseCountReset->startEndPrereqs);
    return *prereqs;
}

void IAPBundleConfig::PrependPrerequisites(const Prerequisites& conditions) {
    // This also makes sure that `prereqs` holds a list, which the next line dereferences.
    // `conditions` must not be this bundle's own list, as a vector cannot insert a range of
    // itself.
    GetPrerequisites();
    prereqs->insert(prereqs->begin(), conditions.begin(), conditions.end());
}

const std::vector<std::shared_ptr<IAPBundleConfig>>& IAPBundlesConfig::GetIAPBundleConfigs() {
    // The flag is set only when there are common values. Null bundles are skipped but stay in the
    // returned list, so callers have to expect them.
    if (commonValues && !std::exchange(m_commonValuesApplied, true))
        for (const auto& bundle : bundles)
            if (bundle)
                TryApplyCommonValues(bundle.get());
    return bundles;
}

bool IAPBundlesConfig::TryApplyCommonValues(IAPBundleConfig* iapBundleConfig) const {
    if (!iapBundleConfig) {
        Log::Warning("Cannot apply common values; iapBundleConfig is null.");
        return false;
    }
    bool filled = false;
    TypeOf<IAPBundleConfig>().VisitFields(
        commonValues.get(), iapBundleConfig, [&](const Field& field, void* common, void* own) {
            if (IsUnset(field, common))
                return;
            // The conditions are joined, not replaced: common [A] and own [B] give [A, B]. The
            // optional holds a value here, since an unset one returned above. The name is compared
            // as text and has to change along with the member's.
            if (field.name == "prereqs") {
                iapBundleConfig->PrependPrerequisites(**static_cast<std::optional<Prerequisites>*>(common));
                filled = true;
            } else if (IsUnset(field, own)) {
                // With a common `period` of 86400, a bundle with 0 gets 86400 and one with 3600
                // keeps it. A 0 or false written on purpose looks unset and is filled too.
                field.ops->copy(common, own, Remapper());
                filled = true;
            }
        });
    return filled;
}
