#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Pellavance {

/// The SDK's analytics. A subclass does the platform's work: here nothing is sent and queries give their defaults.
/// Maps travel as JSON text.
class Analytics {
public:
    using Text = const std::string&;

    virtual ~Analytics() = default;

    /// The callback gives the properties that ride with every event.
    void SetCommonPropsCallback(std::function<Json()> callback) { m_commonProps = std::move(callback); }
    void RefreshCommonProps() { UpdateCommonProps(GetCommonPropsJson()); }
    void AddEvent(Text collection, Text eventJson) { AddEvent(collection, eventJson, GetCommonPropsJson()); }

    virtual void Start() {}
    virtual void AddEvent(Text /*collection*/, Text /*eventJson*/, Text commonPropsJson) {
        UpdateCommonProps(commonPropsJson);
    }
    virtual void UpdateCommonProps(Text /*mapJson*/) {}
    virtual void GameUserUpdate(Text /*propertiesJson*/) {}
    virtual void SetAutoEventListener(Text /*objectName*/, Text /*methodName*/) {}
    virtual void SetPushToken(Text /*token*/) {}
    virtual void AddFilterType(Text /*word*/) {}

    virtual std::string GetInstallReferrer() { return {}; }
    virtual std::string GetAutoPropertiesJSON() { return {}; }
    virtual std::int64_t GetAutoLongProperty(Text /*field*/) { return 0; }
    virtual std::string GetAutoStringProperty(Text /*field*/) { return {}; }
    virtual bool GetAutoBoolProperty(Text /*field*/) { return false; }
    virtual double GetAutoDoubleProperty(Text /*field*/) { return 0; }
    virtual int GetAutoIntProperty(Text /*field*/) { return 0; }
    virtual std::string GetAutoUTCProperty(Text /*field*/) { return {}; }

    virtual std::string GetResourceNames() { return {}; }
    virtual std::string GetResourceAsString(Text /*resource*/, Text /*attribute*/, Text fallback) { return fallback; }
    virtual int GetResourceAsInt(Text /*resource*/, Text /*attribute*/, int fallback) { return fallback; }
    virtual float GetResourceAsFloat(Text /*resource*/, Text /*attribute*/, float fallback) { return fallback; }
    virtual bool GetResourceAsBool(Text /*resource*/, Text /*attribute*/, bool fallback) { return fallback; }

    virtual void StartPurchase(Text /*productId*/, int /*quantity*/, Text /*fieldsJson*/) {}
    virtual void FinishPurchase(Text /*resultCode*/, Text /*transactionId*/, Text /*fieldsJson*/, Text /*signature*/) {}
    virtual void AddGoogleIapTransactionWithCurrency(double /*revenueUsd*/, Text /*currency*/, Text /*transaction*/,
                                                     Text /*signature*/, Text /*fieldsJson*/) {}
    virtual void AddSimpleIapTransaction(double /*revenue*/, Text /*currency*/, Text /*productId*/,
                                         Text /*fieldsJson*/) {}
    virtual void TrackPurchase(Text /*productId*/, int /*quantity*/, Text /*fieldsJson*/) {}
    virtual void FinishPromoAward(Text /*promotionId*/) {}

private:
    std::string GetCommonPropsJson() const { return m_commonProps ? m_commonProps().Dump() : "{}"; }

    std::function<Json()> m_commonProps;
};

/// The analytics of every target but Android.
class EditorAnalytics : public Analytics {};

} // namespace Pellavance
