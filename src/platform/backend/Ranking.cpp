/*
 * Finds an account's place in a ranking and cuts pages from it, clamped so that a page may come
 * out short or empty but never reaches outside the ranking.
 */
#include "platform/backend/Ranking.h"

#include <algorithm>

int FindPosition(const Ranking& ranking, BackendStore::AccountId account) {
    const auto entry = std::ranges::find(ranking, BackendStore::GetPlayFabId(account), &LeaderboardEntry::PlayFabId);
    return static_cast<int>(entry - ranking.begin());
}

Ranking GetPage(const Ranking& ranking, int start, int count) {
    const int size = static_cast<int>(ranking.size());
    start = std::clamp(start, 0, size);
    return {ranking.begin() + start, ranking.begin() + start + std::clamp(count, 0, size - start)};
}

Ranking GetPageAround(const Ranking& ranking, BackendStore::AccountId account, int count) {
    count = std::max(count, 0);
    const int lastStart = static_cast<int>(ranking.size()) - count;
    // With 10 entries and a count of 5, position 9 gives min(7, 5), so entries 5 to 9. An account
    // without a position gets that last page too, and `GetPage` raises a negative start to 0.
    return GetPage(ranking, std::min(FindPosition(ranking, account) - count / 2, lastStart), count);
}
