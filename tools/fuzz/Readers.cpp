#include "fuzz/Readers.h"

#include "content/tables/CsvReader.h"
#include "content/tables/KeyTable.h"
#include "content/text/LocalizationTable.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "state/models/UserModel.h"

namespace {

struct ErrorCount : LogSink {
    int count = 0;

    void OnLog(LogLevel level, std::string_view) override { count += level == LogLevel::Error; }
};

void Require(bool promise, const char* broken) {
    if (!promise)
        throw std::logic_error(broken);
}

std::shared_ptr<Assets> BuiltInAssets() {
    static const auto assets = [] {
        const auto opened = std::make_shared<Assets>();
        opened->AddSource(std::make_shared<FolderSource>(ProgramFolder() / "assets"));
        return opened;
    }();
    return assets;
}

} // namespace

void Fuzz::ReadSave(std::string_view bytes) {
    ErrorCount errors;
    const auto user = UserModel::Deserialize(bytes);
    if (!user)
        return Require(bytes.empty() || errors.count > 0, "a save was refused without an error");

    const std::string written = user->Serialize();
    const auto again = UserModel::Deserialize(written);
    Require(again != nullptr, "the game wrote a save that it cannot read");
    Require(Json::Parse(again->Serialize()) == Json::Parse(written), "a save changed by being loaded");
}

void Fuzz::ReadTemplate(std::string_view bytes) {
    const auto assets = std::make_shared<Assets>(BuiltInAssets());
    assets->AddSource(std::make_shared<MemorySource>(MemorySource::Files{{"views/Fuzzed.json", std::string(bytes)}}));
    const auto clock = std::make_shared<VirtualClock>();
    Services services;
    services.Provide<Clock>(clock);
    services.Provide<Random>(std::make_shared<Random>(1));
    services.Provide<Assets>(assets);
    Scene scene(std::move(services));

    const Template fuzzed = Template::Find("Fuzzed");
    const std::string error = fuzzed.Check();
    Require(error.empty() || error.find(".json") != std::string::npos, "a template's error names no file");
    if (!error.empty())
        return;

    // A sound template comes to life, is laid out and drawn for a few frames, on a canvas small enough that one input
    // costs little more than the work that it asks for.
    fuzzed.Instantiate();
    const Bitmap canvas(54, 96, true);
    for (int frame = 0; frame < 3; ++frame) {
        clock->Advance(1.0 / 60);
        scene.Step();
        Renderer::Current().Draw(canvas);
    }
}

void Fuzz::ReadCsv(std::string_view bytes) {
    LocalizationTable texts;
    texts.LoadCSV(bytes, "Fuzzed.csv");
    KeyTable keys("Fuzzed.csv", "fuzzed", "fuzzed");
    keys.LoadCSV(bytes);

    CsvReader reader(bytes, "Fuzzed.csv");
    for (std::size_t count = 1; const auto record = reader.ReadRecord(); ++count) {
        Require(count <= bytes.size(), "a table does not end");
        Require(!record->empty(), "a record is empty");
        if (!texts.knownLanguages().empty())
            texts.SetLanguage(texts.knownLanguages().back());
        texts.Get(record->front());
        keys.Find(record->front());
    }
}
