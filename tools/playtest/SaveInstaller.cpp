/*
 * Holds the text of a save from Prepare until a frame ends with an account known to the local
 * backend, then writes it for that account and drops it, which ends pending().
 */
#include "playtest/SaveInstaller.h"

#include "engine/assets/AssetSource.h"
#include "platform/LocalServices.h"
#include "playtest/Playtest.h"

namespace {

constexpr const char* MAIN_SAVE_KEY = "user";

} // namespace

void SaveInstaller::Prepare(const std::filesystem::path& file) {
    m_text = ReadWholeFile(file);
    if (!m_text)
        throw PlaytestError("cannot read " + file.string());
}

void SaveInstaller::OnFrameEnd() {
    if (!m_text)
        return;
    LocalBackend& backend = Service<LocalServices>().backend;
    if (const auto account = backend.account()) {
        BackendStore& store = backend.store();
        // The record and the data version change in one transaction, so neither is stored alone.
        store.Transact([&] {
            store.SetRecord(*account, BackendStore::Access::Player, MAIN_SAVE_KEY, *m_text,
                            static_cast<int64_t>(Service<Clock>().UnixTime()));
            store.AdvanceDataVersion(*account);
        });
        // With the text gone, later frames return at once and do not overwrite what the game saves
        // afterwards.
        m_text.reset();
    }
}
