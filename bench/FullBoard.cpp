#include "FullBoard.h"

#include "engine/assets/AssetSource.h"
#include "engine/render/Renderer.h"
#include "production/investments/InvestmentManager.h"
#include "ui/core/ViewManager.h"

namespace {

constexpr int GENERATORS = 8;

Playtest::Options OptionsFor(const std::filesystem::path& dataFolder, bool installSave, double now) {
    Playtest::Options options{.game = {.dataFolder = dataFolder}};
    if (now > 0)
        options.now = now;
    if (installSave)
        options.saveFile = ProgramFolder() / "../../tests/fixtures/saves/late.json";
    return options;
}

} // namespace

FullBoard::FullBoard(const std::filesystem::path& dataFolder, bool installSave, double now)
    : m_game(OptionsFor(dataFolder, installSave, now), m_output) {
    if (!m_game.errors().empty() ||
        InvestmentManager::instance().GetAutomatingInvestmentsCount(InvestmentType::Generator) != GENERATORS)
        throw PlaytestError("the late save did not give a full board");
}

void FullBoard::Settle() {
    m_game.Wait(5);
    ViewManager::instance().CloseAllDialogs();
    m_game.Wait(5);
    Draw();
}

void FullBoard::Draw() {
    Renderer::Current().Draw(m_screen);
}
