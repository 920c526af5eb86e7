#include "platform/LocalServices.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Codec.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* IN_MEMORY = ":memory:";

constexpr const char* TITLE_DATA_PATH = "data/backend/title_data";
constexpr const char* WEB_PRODUCTS_PATH = "data/backend/web_products";
constexpr const char* GIFT_CALENDAR_PATH = "data/config/OperatorGiftsConfig";
constexpr const char* FESTIVALS_PATH = "data/config/UserEventsConfig";
constexpr const char* FESTIVAL_FILES_PATH = "data/config/user_events/";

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

/// The operators' calendar of gifts; none when the file is missing or cannot be read.
OperatorGiftsConfig ReadGiftCalendar(const Assets& assets) {
    try {
        if (const std::optional<Json> file = assets.ReadJson(GIFT_CALENDAR_PATH))
            return FromJson<OperatorGiftsConfig>(*file);
    } catch (const JsonError& error) {
        Log::Error("Cannot read the operators' calendar of gifts; {}", error.what());
    }
    return {};
}

/// When the festivals' leaderboards close, as the operators schedule the festivals that the game ships; none when
/// their file is missing or cannot be read.
LeaderboardCalendar ReadLeaderboardCalendar(const Assets& assets) {
    try {
        if (const std::optional<Json> festivals = assets.ReadJson(FESTIVALS_PATH))
            return LeaderboardCalendar::OfFestivals(
                *festivals, [&](const std::string& name) { return assets.ReadJson(FESTIVAL_FILES_PATH + name); });
    } catch (const JsonError& error) {
        Log::Error("Cannot read when the festivals' leaderboards close; {}", error.what());
    }
    return {};
}

void Flush(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool flushed = descriptor >= 0 && fsync(descriptor) == 0;
    if (descriptor >= 0)
        close(descriptor);
    if (!flushed)
        throw StorageError(fmt::format("{}: cannot be flushed", path.string()));
}

/// Makes the save file whole under another name first, so that a start that fails or dies while making it leaves no
/// file rather than an empty one, which would be a damaged save.
void CreateSaveFile(const fs::path& file) {
    const fs::path draft = file.string() + ".new";
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(draft.string() + suffix);
    Database{draft, ""};
    Flush(draft);
    fs::rename(draft, file);
    Flush(file.parent_path());
}

/// The save file, once it is known to be one; else the reason is kept in the folder, and the stores live in memory.
fs::path ChooseSaveFile(DataFolder& folder) {
    const fs::path file = folder.path() / LocalServices::SAVE_FILE;
    const auto refuse = [&](bool damaged, const std::string& reason) {
        folder.RefuseSave({damaged, reason});
        return fs::path(IN_MEMORY);
    };
    try {
        if (!fs::exists(file)) {
            CreateSaveFile(file);
            folder.NoteNewSaveFile();
        } else if (!fs::is_regular_file(file))
            return refuse(true, fmt::format("{}: is not a file", file.string()));
        else if (fs::file_size(file) == 0)
            return refuse(true, fmt::format("{}: is empty", file.string()));
        // The stores open the file next, and carry on the log that the last run left.
        Database check(file, "");
        check.LeaveLogOnClose();
        check.Verify();
        return file;
    } catch (const StorageError& error) {
        return refuse(error.damaged(), error.what());
    } catch (const fs::filesystem_error& error) {
        return refuse(false, error.what());
    }
}

/// A store on the save file, or in memory once the file has been refused, which a store that cannot open it does.
template <class Store, class... Arguments>
Store OpenStore(DataFolder& folder, const fs::path& file, const Arguments&... arguments) {
    if (!folder.saveRefusal()) {
        try {
            return Store(file, arguments...);
        } catch (const StorageError& error) {
            folder.RefuseSave({error.damaged(), error.what()});
        }
    }
    return Store(IN_MEMORY, arguments...);
}

} // namespace

LocalServices::LocalServices(const Options& options, const Clock& clock, const Assets& assets)
    : folder(options.dataFolder), saveFile(ChooseSaveFile(folder)),
      preferences(OpenStore<PreferenceStore>(folder, saveFile)), device(options.device, options.openUrl),
      activity(folder.path(), clock), publisher(folder.path(), clock, replies, preferences, device, activity),
      backend(OpenStore<LocalBackend>(
          folder, saveFile, clock, std::ref(replies),
          LocalBackend::TicketCheck(std::bind_front(&LocalPublisherSdk::CheckTicket, &publisher)))),
      push(replies, device.NewGuid()), crashReporter(folder.path(), clock),
      store(folder.path(), clock, replies, assets, options.device.platform),
      webStorePage(options.device.platform, replies, backend), trackingPrompt(replies), ads(replies) {
    backend.titleData = ReadTitleData(assets);
    store.storefront = options.device.systemLanguage;
    // The player meets others on the leaderboards, the same ones at every launch.
    backend.rivalSeed = 1;
    backend.webProducts = ReadWebProducts(assets);
    backend.giftCalendar = ReadGiftCalendar(assets);
    backend.leaderboardCalendar = ReadLeaderboardCalendar(assets);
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
