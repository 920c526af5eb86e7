#include "platform/LocalServices.h"

#include "engine/assets/Assets.h"

namespace {

constexpr const char* TITLE_DATA_PATH = "data/backend/title_data";
constexpr const char* WEB_PRODUCTS_PATH = "data/backend/web_products";

/// Title data are texts; the file may give any other value as JSON, and it is served as its text.
StringMap<std::string> ReadTitleData(const Assets& assets) {
    StringMap<std::string> titleData;
    try {
        const Json file = assets.ReadJson(TITLE_DATA_PATH).value_or(Json::MakeObject());
        for (const auto& [key, value] : file.members())
            titleData[key] = value.isString() ? value.AsString() : value.Dump();
    } catch (const JsonError& error) {
        Log::Error("Cannot read the title data; {}", error.what());
    }
    return titleData;
}

/// The products of the publisher's web store, as its records.
Json ReadWebProducts(const Assets& assets) {
    try {
        return assets.ReadJson(WEB_PRODUCTS_PATH).value_or(Json::MakeObject())["items"];
    } catch (const JsonError& error) {
        Log::Error("Cannot read the web store's products; {}", error.what());
        return {};
    }
}

} // namespace

LocalServices::LocalServices(const Options& options, const Clock& clock, const Assets& assets)
    : folder(options.dataFolder), preferences(folder.path() / SAVE_FILE), device(options.device, options.openUrl),
      activity(folder.path(), clock), publisher(folder.path(), clock, replies, preferences, device, activity),
      backend(folder.path() / SAVE_FILE, clock, replies, std::bind_front(&LocalPublisherSdk::CheckTicket, &publisher)),
      push(replies, device.NewGuid()), crashReporter(folder.path(), clock),
      store(folder.path(), clock, replies, assets), webStorePage(options.device.platform, replies, backend),
      trackingPrompt(replies), ads(replies) {
    backend.titleData = ReadTitleData(assets);
    // The player meets others on the leaderboards, the same ones at every launch.
    backend.rivalSeed = 1;
    backend.webProducts = ReadWebProducts(assets);
}

LocalServices& LocalServices::AddTo(Services& services, const Options& options) {
    const auto local = std::make_shared<LocalServices>(options, services.Get<Clock>(), services.Get<Assets>());
    services.Provide<DataFolder>({local, &local->folder});
    services.Provide<PreferenceStore>({local, &local->preferences});
    services.Provide<IDevice>({local, &local->device});
    services.Provide<IAndroidActivity>({local, &local->activity});
    services.Provide<DezoruzazuZED>({local, &local->publisher});
    services.Provide<IBackend>({local, &local->backend});
    services.Provide<IPushMessaging>({local, &local->push});
    services.Provide<ICrashReporter>({local, &local->crashReporter});
    services.Provide<IStore>({local, &local->store});
    services.Provide<IWebStorePage>({local, &local->webStorePage});
    services.Provide<ITrackingPrompt>({local, &local->trackingPrompt});
    services.Provide<IAdService>({local, &local->ads});
    return services.Provide<LocalServices>(local);
}
