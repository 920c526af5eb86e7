// The web store's products, its undelivered purchases and the hosting page's purchases.
#include "services/publisher/PellavanceTessekManager.h"

#include "framework/managers/ManagerRegistry.h"
#include "framework/platform/PlatformUtil.h"
#include "platform/publisher/IWebStorePage.h"
#include "services/backend/PlayFabManager.h"
#include "services/publisher/PellavanceManager.h"

DESCRIBE_MANAGER(PellavanceTessekManager);

namespace {

constexpr double POLL_SECONDS = 0.2;

const Json& ItemsOf(const Json& result) {
    return result["items"];
}

} // namespace

void PellavanceTessekManager::OnCreate() {
    SetDontDestroyOnLoad();
    Service<IWebStorePage>().SetListener(
        {Guard([this] { OnDezoruzazuZEDLoaded(); }),
         Guard([this](const std::string& status) { OnPurchaseProductResult(status); })});
}

Routine PellavanceTessekManager::Initialize() {
    while (!IsWebStoreLoaded())
        co_await Seconds(POLL_SECONDS);
    while (!m_PellProductsReceived)
        co_await Seconds(POLL_SECONDS);
    m_initialized = true;
}

void PellavanceTessekManager::OnDezoruzazuZEDLoaded() {
    m_PellApiInitialized = true;
}

bool PellavanceTessekManager::IsWebStoreLoaded() const {
    return m_PellApiInitialized || PellavanceManager::instance().webStoreLoaded();
}

Json PellavanceTessekManager::GetCloudScriptParameters(const Json& extraParameters) const {
    const PellavanceManager& publisher = PellavanceManager::instance();
    Json parameters = Json::MakeObject({{"gameId", publisher.gameId()}});
    if (!publisher.isGuest()) {
        parameters.Set("kid", publisher.userId());
        parameters.Set("token", publisher.authToken());
    }
    if (extraParameters.isObject())
        for (const auto& [key, value] : extraParameters.members())
            parameters.Set(key, value);
    return parameters;
}

void PellavanceTessekManager::RequestProductData(const std::vector<std::string>&) {
    if (Vazorodo::PlatformUtil::isEditor() && PellavanceManager::instance().isGuest()) {
        productListReceivedEvent({});
        return;
    }
    PlayFabManager::instance().ExecuteCloudScript(
        "getWebProducts", GetCloudScriptParameters(),
        {Guard([this](const Json& result) { OnProductData(result); }), Guard([this](const BackendError&) {
             productListRequestFailedEvent(PRODUCTS_FAILED);
             m_PellProductsReceived = true;
         })});
}

void PellavanceTessekManager::OnProductData(const Json& result) {
    m_products.emplace();
    if (ItemsOf(result).isArray())
        for (const Json& item : ItemsOf(result).items())
            if (std::optional<PellavanceProduct> product = PellavanceProductTypeConverter::ConvertFrom(item))
                m_products->push_back(std::move(*product));
    if (m_products->empty())
        productListRequestFailedEvent(PRODUCTS_FAILED);
    else
        productListReceivedEvent(*m_products);
    m_PellProductsReceived = true;
}

void PellavanceTessekManager::RequestUnusedProductData() {
    PlayFabManager& backend = PlayFabManager::instance();
    if (!backend.IsEnabled()) {
        Log::Warning("PlayFab is disabled, not getting unused web products.");
        return;
    }
    backend.ExecuteCloudScript("getUnusedWebProducts", GetCloudScriptParameters(),
                               {Guard([this](const Json& result) { OnUnusedProductData(result); }), nullptr});
}

void PellavanceTessekManager::OnUnusedProductData(const Json& result) {
    if (!ItemsOf(result).isArray())
        return;
    std::vector<PellavanceProduct> unused;
    for (const Json& item : ItemsOf(result).items()) {
        const Json& identifier = item["identifier"];
        if (!identifier.isString())
            continue;
        // A purchase of a product that the store no longer lists is nothing the game could deliver.
        if (std::optional<PellavanceProduct> product = GetPellavanceProductWithId(identifier.AsString()))
            unused.push_back(std::move(*product));
    }
    if (!unused.empty())
        unusedProductListReceivedEvent(unused);
}

void PellavanceTessekManager::PurchaseProduct(const std::string& productId) {
    if (Vazorodo::PlatformUtil::isEditor())
        OnPurchaseProductResult("SUCCESS");
    else
        Service<IWebStorePage>().PurchaseProduct(productId);
}

void PellavanceTessekManager::OnPurchaseProductResult(const std::string& status) {
    if (status == "SUCCESS")
        purchaseSuccessfulEvent("");
    else
        purchaseFailedEvent(PURCHASE_FAILED);
}

std::optional<PellavanceProduct>
PellavanceTessekManager::GetPellavanceProductWithId(const std::string& identifier) const {
    if (!m_products)
        return std::nullopt;
    const auto found = std::ranges::find(*m_products, identifier, &PellavanceProduct::identifier);
    return found == m_products->end() ? std::nullopt : std::optional(*found);
}
