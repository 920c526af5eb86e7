/*
 * Checks how HomebaseModel, a set of slots and owned items, announces its changes and how it is
 * written into the user's save. The first test counts the raises of UpdateModelEvent while slots
 * and items are added, placed and cleaned. The second writes a UserModel to JSON, reads it back
 * and also reads a save that has no homebase. Both use Placed to compare the slots as short
 * strings.
 */
#include "state/models/HomebaseModel.h"

#include "engine/core/Tracked.h"
#include "engine/reflect/Codec.h"
#include "framework/config/JsonUtil.h"
#include "state/models/UserModel.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

struct Counter : Tracked {
    int raised = 0;
    void OnUpdate() { ++raised; }
};

// Keeps the slots' order and marks a pending first click with a star, so "Gate=Bell*" is a slot
// Gate that holds Bell.
std::vector<std::string> Placed(const HomebaseModel& model) {
    std::vector<std::string> placed;
    for (const auto& slot : model.slots)
        placed.push_back(slot->slotId + "=" + slot->itemId + (slot->fisrtClick ? "*" : ""));
    return placed;
}

TEST(HomebaseModelTest, EachChangeNotifiesAfterItIsMadeAndAnOwnedIdIsNotAddedTwice) {
    HomebaseModel model;
    // Declared after the model, so it is destroyed before the event it listens to.
    Counter counter;
    std::vector<size_t> slotsSeen;
    counter.Listen(model.UpdateModelEvent, &Counter::OnUpdate);
    // Records the slot count at the moment of each raise: 1 on adding the slot, then still 1 on
    // adding the item.
    counter.Listen(model.UpdateModelEvent, [&] { slotsSeen.push_back(model.slots.size()); });

    model.AddSlotToModel("Lawn");
    model.AddSlotToModel("Lawn");
    model.AddItemToModel("Daisy");
    model.AddItemToModel("Daisy");
    EXPECT_EQ(counter.raised, 2) << "a second add of the same id changes nothing and raises nothing";
    EXPECT_THAT(slotsSeen, ElementsAre(1u, 1u)) << "listeners see the model already changed";
    EXPECT_THAT(Placed(model), ElementsAre("Lawn=null")) << "a new slot holds the word null";
    EXPECT_TRUE(model.IsItemOwned("Daisy"));
    EXPECT_FALSE(model.IsItemOwned("daisy")) << "ids are exact";

    EXPECT_FALSE(model.SetItemOnSlotModel("Gate", "Daisy"));
    EXPECT_EQ(counter.raised, 2) << "placing on a missing slot raises nothing";
    // Ownership is not checked when placing. This call and the two first clicks each raise once, 2
    // to 5.
    EXPECT_TRUE(model.SetItemOnSlotModel("Lawn", "NotOwned"));
    model.SetFirstClickOnSlot("Lawn", true);
    model.SetFirstClickOnSlot("Gate", true);
    EXPECT_EQ(counter.raised, 5) << "a first click raises even for a missing slot";
    EXPECT_THAT(Placed(model), ElementsAre("Lawn=NotOwned*"));

    model.ResetFirstClicks();
    EXPECT_EQ(counter.raised, 6);
    EXPECT_THAT(Placed(model), ElementsAre("Lawn=NotOwned"));

    model.SetFirstClickOnSlot("Lawn", true);
    // Held across the cleaning, so that the slot can still be looked at once the model has dropped
    // it.
    const auto slot = model.GetSlotModel("Lawn");
    counter.raised = 0;
    model.CleanHomebaseModel();
    EXPECT_EQ(counter.raised, 2);
    EXPECT_FALSE(slot->fisrtClick) << "the marks are cleared before the slots go";
    EXPECT_THAT(model.slots, IsEmpty());
    EXPECT_THAT(model.items, IsEmpty());

    model.AddSlotToModel("Lawn");
    model.AddItemToModel("Daisy");
    counter.raised = 0;
    // Slots and items are cleaned apart: the first call leaves the item owned, and the two calls
    // together raise twice.
    model.CleanSlotsModel();
    EXPECT_TRUE(model.IsItemOwned("Daisy"));
    model.CleanItemModel();
    EXPECT_EQ(counter.raised, 2);
    EXPECT_FALSE(model.IsItemOwned("Daisy"));
}

TEST(HomebaseModelTest, TheSaveLeavesOutAFalseFirstClickAndKeepsTheWordNull) {
    UserModel user;
    user.homebaseModel->AddSlotToModel("Lawn");
    user.homebaseModel->AddSlotToModel("Gate");
    user.homebaseModel->SetItemOnSlotModel("Gate", "Bell");
    user.homebaseModel->SetFirstClickOnSlot("Gate", true);
    user.homebaseModel->AddItemToModel("Bell");

    const Json written = JsonUtil::ToDocument(user)["homebaseModel"];
    // The comparison is on the dumped text, so the order of the keys counts as well as their
    // values.
    EXPECT_EQ(written["slots"].items().at(0).Dump(), R"({"slotId":"Lawn","itemId":"null"})");
    EXPECT_EQ(written["slots"].items().at(1).Dump(), R"({"slotId":"Gate","itemId":"Bell","fisrtClick":true})");
    EXPECT_EQ(written["items"].Dump(), R"([{"itemId":"Bell"}])");

    const UserModel read = FromJson<UserModel>(JsonUtil::ToDocument(user));
    EXPECT_THAT(Placed(*read.homebaseModel), ElementsAre("Lawn=null", "Gate=Bell*"));
    EXPECT_TRUE(read.homebaseModel->IsItemOwned("Bell"));

    // The missing member still yields a model, empty but not null, so callers can use it without a
    // check.
    const UserModel older = FromJson<UserModel>(Json::Parse(R"({"counters": {"a": 1}})"));
    ASSERT_NE(older.homebaseModel, nullptr) << "a save from before the homebase";
    EXPECT_THAT(older.homebaseModel->slots, IsEmpty());
}

} // namespace
