// The inbox's share of the figures of docs/performance.md.
#include <benchmark/benchmark.h>

#include "FullBoard.h"
#include "playtest/StoredSave.h"
#include "services/inbox/InboxManager.h"
#include "services/inbox/views/InboxDialog.h"
#include "services/session/SessionManager.h"
#include "ui/core/ViewManager.h"

namespace {

/// Claims of the operators' gifts stay in their document, so it only grows.
constexpr int LONG_KEPT_DOCUMENT = 500;
/// A document holds at least as many gifts.
constexpr int CLAIMS = 50;

size_t Unclaimed() {
    return InboxManager::instance().GetUnclaimedInboxItems().value_or(InboxItems()).size();
}

/// Adds so many gifts of gems to the operators' document, and has the game read it; how many gifts are then
/// unclaimed, or nothing when the game did not see them all.
std::optional<size_t> GiveGifts(FullBoard& board, int count) {
    const size_t unclaimed = Unclaimed() + size_t(count);
    Json document = Json::Parse(StoredSave::Read(InboxManager::ADMIN_INBOX_KEY));
    Json& items =
        document.Set("inboxItems", document["inboxItems"].isArray() ? document["inboxItems"] : Json::MakeArray());
    for (int gift = 0; gift < count; ++gift)
        items.Add(Json::MakeObject(
            {{"reward",
              Json::MakeObject({{"$type", "ResourceReward"}, {"resourceName", "Premium"}, {"amount", gift + 1}})},
             {"tags", Json::MakeArray({"AdminGrant"})},
             {"awardTimestamp", 1'700'000'000 + gift}}));
    StoredSave::Write(document.Dump(), InboxManager::ADMIN_INBOX_KEY);
    if (!board.game().WaitUntil([unclaimed] {
            InboxManager::instance().ReadAdminInboxAgain();
            return Unclaimed() == unclaimed;
        }))
        return std::nullopt;
    return unclaimed;
}

/// From the board to the inbox's first picture, with every unclaimed gift in its cell. Closing it is not timed.
void OpenInbox(benchmark::State& state) {
    FullBoard board;
    board.Settle();
    const std::optional<size_t> gifts = GiveGifts(board, static_cast<int>(state.range(0)));
    if (!gifts)
        return state.SkipWithError("the gifts did not reach the inbox");
    ViewManager& views = ViewManager::instance();
    for (auto _ : state) {
        InboxDialog* dialog = DialogHelper::DisplayInboxDialog();
        const Ref<InboxDialog> shown(dialog);
        if (!dialog || !board.game().WaitUntil([&] {
                return shown && shown->cellLayout && shown->cellLayout->GetCells().size() == *gifts;
            }))
            return state.SkipWithError("the inbox did not open with its gifts");
        board.Draw();
        state.PauseTiming();
        views.CloseAllDialogs();
        if (!board.game().WaitUntil([&] { return !views.activeDialog(); }))
            return state.SkipWithError("the inbox did not close");
        state.ResumeTiming();
    }
    state.counters["gifts"] = double(*gifts);
}
BENCHMARK(OpenInbox)->Arg(10)->Arg(200);

/// A claim of an operators' gift, to its save's acknowledgement: the document read again, the claim carried onto it,
/// and both saves written.
void ClaimAndSave(benchmark::State& state) {
    FullBoard board;
    board.Settle();
    const auto document = static_cast<int>(state.range(0));
    if (!GiveGifts(board, document))
        return state.SkipWithError("the gifts did not reach the inbox");
    InboxManager& inbox = InboxManager::instance();
    const SessionManager& session = SessionManager::instance();
    for (auto _ : state) {
        const std::optional<InboxItems> unclaimed = inbox.GetUnclaimedInboxItems();
        if (!unclaimed || !inbox.ClaimInboxItemInternal(unclaimed->front(), false))
            return state.SkipWithError("the gift could not be claimed");
        if (!board.game().WaitUntil([&] { return !inbox.isAdminInboxDirty() && !session.savingUser(); }))
            return state.SkipWithError("the claim was not written");
    }
    state.counters["document"] = document;
}
BENCHMARK(ClaimAndSave)->Arg(CLAIMS)->Arg(LONG_KEPT_DOCUMENT)->Iterations(CLAIMS);

} // namespace
