/*
 * Tests whether a gacha box has pulls left or is completed, and rewrites the box's saved state so
 * that such a test comes out as wanted. The checks only ask GachaBoxManager; forcing a result
 * looks up the box's config and passes it to one of four helpers. Each helper gets the saved model
 * through ModelOf and returns false, changing nothing, when the box, its items or its model is
 * missing.
 */
#include "ads/gacha/GachaBoxPrerequisites.h"

#include "ads/gacha/GachaBoxManager.h"
#include "engine/reflect/Describe.h"
#include "rewards/ItemReward.h"
#include "state/items/ItemManager.h"

DESCRIBE(GachaBoxHasPullsLeftPrerequisite, BasePrerequisite, gachaBoxName, hasPullsLeft);
DESCRIBE(IsGachaBoxCompletedPrerequisite, BasePrerequisite, index, completed, gameMode);

namespace {

using Box = std::shared_ptr<GachaBoxConfig>;

/// The box, its items and its saved model, or nothing when any is missing.
std::shared_ptr<GachaBoxModel> ModelOf(const Box& box) {
    if (!box || box->boxItems.empty())
        return nullptr;
    return GachaBoxManager::instance().GetGachaBox(box->name);
}

bool MaxOutPulls(const Box& box) {
    const auto model = ModelOf(box);
    if (!model)
        return false;
    for (const auto& item : box->boxItems)
        if (item && item->reward)
            model->SetGachaBoxItemPullCount(item->name, item->count);
    return true;
}

bool ClearAllPulls(const Box& box) {
    const auto model = ModelOf(box);
    if (!model)
        return false;
    for (const auto& item : box->boxItems) {
        // With a limit of 100, 5 units a copy and 8 copies, the player's holding is set to 100 - 5
        // * 8 = 60. With a limit of 30 the result would be -10, so 0 is set.
        if (!item || !item->reward)
            continue;
        // Room for every copy under the reward's limit, so that the copies are what bounds the pulls again.
        if (const auto* limited = item->reward->As<ItemReward>();
            limited && limited->GetLimit() > 0 && limited->GetLimit() < INT_MAX)
            ItemManager::instance().SetItemCount(
                limited->name, static_cast<int>(std::max<int64_t>(
                                   int64_t{limited->GetLimit()} - int64_t{limited->count} * item->count, 0)));
        model->SetGachaBoxItemPullCount(item->name, 0);
    }
    return true;
}

bool CompleteBox(const Box& box) {
    const auto model = ModelOf(box);
    if (!model)
        return false;
    // Items without a reward are filled too, unlike in MaxOutPulls.
    for (const auto& item : box->boxItems)
        if (item)
            model->SetGachaBoxItemPullCount(item->name, item->count);
    model->completed = true;
    return true;
}

bool ReopenBox(const Box& box) {
    const auto model = ModelOf(box);
    if (!model)
        return false;
    // ModelOf has refused an empty list, so front() exists. One copy is put back: a count of 5
    // leaves 4 pulled. A null first entry leaves the counts alone, and only the flag changes.
    if (const auto& first = box->boxItems.front())
        model->SetGachaBoxItemPullCount(first->name, first->count - 1);
    model->completed = false;
    return true;
}

} // namespace

bool GachaBoxHasPullsLeftPrerequisite::Check() const {
    if (gachaBoxName.empty())
        return false;
    return (GachaBoxManager::instance().GetPullsLeft(gachaBoxName) > 0) == hasPullsLeft;
}

bool GachaBoxHasPullsLeftPrerequisite::TryValidate() {
    const Box box = GachaBoxManager::instance().GetGachaBoxConfig(gachaBoxName);
    return hasPullsLeft ? ClearAllPulls(box) : MaxOutPulls(box);
}

bool GachaBoxHasPullsLeftPrerequisite::TryInvalidate() {
    const Box box = GachaBoxManager::instance().GetGachaBoxConfig(gachaBoxName);
    return hasPullsLeft ? MaxOutPulls(box) : ClearAllPulls(box);
}

bool IsGachaBoxCompletedPrerequisite::Check() const {
    if (!Require("index", index >= 0))
        return false;
    const GachaBoxManager& manager = GachaBoxManager::instance();
    // A disabled mode fails the check even when `completed` is false.
    if (!manager.IsEnabled(gameMode))
        return false;
    const Box box = manager.GetGachaBoxConfig(index, gameMode);
    return box && manager.IsGachaBoxCompleted(box->name) == completed;
}

bool IsGachaBoxCompletedPrerequisite::Force(bool pass) {
    const Box box = GachaBoxManager::instance().GetGachaBoxConfig(index, gameMode);
    // With `completed` false, passing means an open box: true == false picks ReopenBox, and
    // failing picks CompleteBox.
    return pass == completed ? CompleteBox(box) : ReopenBox(box);
}
