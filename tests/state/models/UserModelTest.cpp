/*
 * Checks that a player's save survives reading, writing, cloning and a real launch, and pins down
 * what happens to damaged data. Deserialize either repairs a text or refuses it whole, while
 * UnPack reads an older layout of separate records and can lose one record but keep the rest. Many
 * tests also take the logged errors, since a refusal or loss should be logged and a repair should
 * not. The last test covers the comparison of two saves.
 */
#include "state/models/UserModel.h"

#include "state/models/UserReadOnlyModel.h"
#include "support/GameTest.h"

using namespace testing;

namespace {

/// A save as the first release wrote it. It must always load, so it is never edited.
std::string CompleteSave() {
    // The path starts at the program's folder, so the working directory does not matter. value()
    // throws if the file cannot be read.
    return ReadWholeFile(ProgramFolder() / "../../tests/fixtures/saves/complete.json").value();
}

// Top-level names in document order, for checks on order and number that leave the values aside.
std::vector<std::string> MemberNames(const std::string& text) {
    const Json document = Json::Parse(text);
    std::vector<std::string> names;
    for (const auto& [name, value] : document.members())
        names.push_back(name);
    return names;
}

using UserModelTest = GameTest;

TEST_F(UserModelTest, ACompleteSaveComesBackWholeAndInOrder) {
    const std::string stored = CompleteSave();
    // Guards the fixture itself: a member missing from it would go untested without any other
    // check failing.
    ASSERT_THAT(MemberNames(stored), SizeIs(27));
    const auto user = UserModel::Deserialize(stored);
    ASSERT_TRUE(user);

    const std::string written = user->Serialize();
    EXPECT_TRUE(Json::Parse(written) == Json::Parse(stored)) << written;
    EXPECT_EQ(MemberNames(written), MemberNames(stored));

    const auto clone = user->Clone();
    EXPECT_EQ(clone->Serialize(), written);
    // The investments are held through pointers, so a shallow copy would share them. Changing the
    // clone must leave the original at level 25.
    clone->investments.at("Sawmill")->level = 1;
    EXPECT_EQ(user->investments.at("Sawmill")->level, 25);
}

TEST_F(UserModelTest, TheGameStartsOnACompleteSaveAndKeepsIt) {
    // The save is written in the callback handed to Launch, so that this launch starts on it.
    // After a second of play and a relaunch, the stored text is read back.
    Launch([] { StoredSave::Write(CompleteSave()); });
    game().Wait(1);
    Launch();
    const Json stored = Json::Parse(StoredSave::Read());
    EXPECT_GT(stored["timers"]["savedAt"].AsInt(), 1799999990);
    EXPECT_EQ(stored["counters"]["Visits"].AsInt(), 41);
    EXPECT_EQ(stored["investments"]["Sawmill"]["level"].AsInt(), 25);
    // Only a lower bound, so Points may have grown while the game ran. Visits and the level must
    // match exactly.
    EXPECT_GE(stored["resources"]["Points"].AsDouble(), 1.5e30);
}

TEST_F(UserModelTest, ANewSaveLeavesOutWhatIsAbsent) {
    const auto names = MemberNames(UserModel().Serialize());
    EXPECT_THAT(names, SizeIs(23));
    // Compares names, not values, so an unset member written as null would fail here as well.
    EXPECT_THAT(names, Each(Not(AnyOf("realMoneyCacheData", "deferredIAPProductId", "smartShopItemModels",
                                      "pendingPurchaseProductId", "iapPurchaseRecords", "grantedTransactionIds"))));
}

TEST_F(UserModelTest, AnUnreadableTextIsNoSave) {
    // An empty text is refused without an error, unlike the texts below, which each log exactly
    // one exception.
    EXPECT_FALSE(UserModel::Deserialize(""));
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    // In turn: broken syntax, two wrong kinds of document, a member of the wrong kind, a value of
    // the wrong type and an unknown reward type deep inside a list.
    for (const char* text : {"{", "null", "[]", R"({"counters": []})", R"({"counters": {"a": "one"}})",
                             R"({"inboxItems": [{"reward": {"$type": "Unheard"}}]})"}) {
        EXPECT_FALSE(UserModel::Deserialize(text)) << text;
        EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Exception: "))) << text;
    }
}

TEST_F(UserModelTest, NullEntriesAreRepaired) {
    // Puts null at many depths. The investments have nulls side by side and at the end, around one
    // good entry, so dropping one null must not skip the next.
    const auto user = UserModel::Deserialize(R"({
        "abilities": {"a": null}, "gachaBoxes": {"a": null}, "workers": {"a": null}, "eventPass": {"a": null},
        "automationPerk": {"a": null}, "resourceGenerators": {"a": null}, "statistics": {"a": null},
        "subscriptions": {"a": null}, "inboxItems": [null], "realMoneyCacheData": [null], "gameLogs": {"a": [null], "b": null},
        "trophies": {"a": {"b": null}}, "smartShopItemModels": {"a": {"b": null}}, "prestigeModel": null, "counters": null,
        "homebaseModel": {"items": [null], "slots": [null]}, "expeditionModel": {"courses": [null, {"days": [null]}]},
        "investments": {"a": null, "b": null, "c": {"progress": 3.5}, "d": null}})");
    ASSERT_TRUE(user);
    EXPECT_THAT(user->Serialize(), Not(HasSubstr("null")));
    // A null prestigeModel becomes a default one, whose level is 1.
    EXPECT_EQ(user->prestigeModel->prestigeLevel, 1);
    EXPECT_EQ(user->investments.size(), 1u);
    EXPECT_EQ(user->investments.at("c")->progress, 3.5);
    // A null in these lists is replaced, not removed, because position matters: the second course
    // must stay at index 1, and its one null day still counts.
    EXPECT_EQ(user->expeditionModel->courses.at(1)->days.size(), 1u) << "courses and days keep their places";
}

TEST_F(UserModelTest, AProgressBelow0IsRepairedAndOtherNumbersBelow0AreKept) {
    // Only the progress of an investment is repaired: Sawmill's -3.5 becomes 0. The same field
    // under automationPerk keeps its -2, as do the other negative numbers.
    const auto user = UserModel::Deserialize(R"({
        "investments": {"Sawmill": {"level": -1, "storage": -0.5, "progress": -3.5}, "Mill": {"progress": 0.25}},
        "automationPerk": {"A": {"investmentInfo": {"level": -4, "progress": -2}}},
        "workers": {"Bram": {"level": -1, "cards": -1}}, "resources": {"Points": 5, "Premium": -1e308},
        "items": {"Charter": -2}, "trophies": {"Trophy": {"A": {"claimedTier": -3}}},
        "prestigeModel": {"prestigeLevel": -5, "questsCompleted": -1},
        "inboxItems": [{"reward": {"$type": "ResourceReward", "amount": -1}}]})");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->investments.at("Sawmill")->progress, 0);
    EXPECT_EQ(user->investments.at("Mill")->progress, 0.25);
    EXPECT_THAT(log.TakeErrors(), IsEmpty()) << "the repair is silent";

    // Everything else comes back as it was read.
    const Json written = Json::Parse(user->Serialize());
    // The repaired progress is missing here because a progress of 0 is not written.
    EXPECT_EQ(written["investments"]["Sawmill"], Json::Parse(R"({"level": -1, "storage": -0.5})"));
    EXPECT_EQ(written["automationPerk"]["A"]["investmentInfo"], Json::Parse(R"({"level": -4, "progress": -2})"));
    EXPECT_EQ(written["workers"]["Bram"], Json::Parse(R"({"level": -1, "cards": -1})"));
    EXPECT_EQ(written["resources"]["Premium"], Json(-1e308));
    EXPECT_EQ(written["items"]["Charter"], Json(-2));
    EXPECT_EQ(written["trophies"]["Trophy"]["A"]["claimedTier"], Json(-3));
    EXPECT_EQ(written["prestigeModel"]["prestigeLevel"], Json(-5));
    EXPECT_EQ(written["prestigeModel"]["questsCompleted"], Json(-1));
    EXPECT_EQ(written["inboxItems"].items().at(0)["reward"]["amount"], Json(-1));
}

TEST_F(UserModelTest, ANumberThatWouldBeCountedOnForeverIsRefusedByItsPlace) {
    // Each text has one number outside the range from -1000000 to 1000000, paired with a part of
    // the error expected. The error gives the path to the number, so a bad save can be traced to
    // its field.
    const std::pair<const char*, const char*> refused[] = {
        {R"({"investments": {"Sawmill": {"level": -1000001}}})",
         "at investments.Sawmill.level: -1000001 is out of range: below -1000000"},
        {R"({"investments": {"Sawmill": {"level": 2147483647}}})", "level: 2147483647 is out of range: above 1000000"},
        {R"({"automationPerk": {"A": {"investmentInfo": {"level": -2147483648}}}})",
         "at automationPerk.A.investmentInfo.level"},
        {R"({"workers": {"Bram": {"level": 1000001}}})", "at workers.Bram.level: 1000001"},
        {R"({"trophies": {"Trophy": {"A": {"claimedTier": -2147483648}}}})", "at trophies.Trophy.A.claimedTier"},
        {R"({"trophies": {"Quest": {"B": {"achievedTier": 2000000}}}})", "at trophies.Quest.B.achievedTier"},
        {R"({"prestigeModel": {"prestigeLevel": -2147483647}})", "at prestigeModel.prestigeLevel: -2147483647"},
        {R"({"prestigeModel": {"cycle": 1000001}})", "at prestigeModel.cycle"},
        {R"({"prestigeModel": {"questsCompleted": 2147483647}})", "at prestigeModel.questsCompleted"},
    };
    for (const auto& [text, error] : refused) {
        // One bad number refuses the whole text. Nothing is clamped and no partial save is
        // returned.
        EXPECT_FALSE(UserModel::Deserialize(text)) << text;
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(error))) << text;
    }

    // The edges of each range, and the marks that the game itself writes.
    const auto user = UserModel::Deserialize(R"({
        "investments": {"Sawmill": {"level": 1000000, "storage": 1.7976931348623157e308, "progress": 0}},
        "workers": {"Bram": {"level": -1000000, "cards": 2147483647}}, "resources": {"Points": 0},
        "trophies": {"Trophy": {"A": {"achievedTier": 1000000, "claimedTier": -1000000}}},
        "prestigeModel": {"prestigeLevel": 0, "cycle": 0}, "counters": {"a": -2147483648}, "timers": {"b": -1},
        "abilities": {"Feast": {"startTime": -1, "endTime": 2147483647}},
        "inboxItems": [{"reward": {"$type": "ResourceReward", "amount": -1.7976931348623157e308}}]})");
    ASSERT_TRUE(user);
    // Only 0 turns into 1. A negative level is kept, as the -5 in an earlier test shows.
    EXPECT_EQ(user->prestigeModel->prestigeLevel, 1) << "0 is not written, and reads as the first";
    // The first read may change values, such as that level, so the check is that a second round
    // trip changes nothing more.
    const std::string written = user->Serialize();
    EXPECT_EQ(UserModel::Deserialize(written)->Serialize(), written);
}

TEST_F(UserModelTest, TheOlderLayoutHoldsTheSameSave) {
    const auto user = UserModel::Deserialize(CompleteSave());
    UserData records;
    // Pack yields plain pairs of key and text, while UnPack takes records, so each text is put
    // into a record's value.
    for (const auto& [key, text] : UserModel::Pack(user.get()))
        records[key].value = text;
    bool damaged = false;
    EXPECT_EQ(UserModel::UnPack(records, &damaged)->Serialize(), user->Serialize());
    EXPECT_FALSE(damaged);
}

TEST_F(UserModelTest, TheOlderLayoutReportsWhatItCannotRead) {
    bool damaged = false;
    EXPECT_FALSE(UserModel::UnPack({{"adminInbox", {"[]"}}}, &damaged)) << "data without a save";

    // Counters loads. The unknown key "stranger" is passed over without an error, although its
    // text is not JSON. One bad value costs all of flags, including the good "a".
    const auto user = UserModel::UnPack(
        {{"counters", {R"({"a": 1})"}}, {"stranger", {"?"}}, {"flags", {R"({"a": true, "b": "?"})"}}}, &damaged);
    EXPECT_EQ(user->counters.at("a"), 1);
    EXPECT_TRUE(user->flags.empty());
    EXPECT_TRUE(damaged);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Failed to deserialize UserModel.flags"));

    // Still true from the call above, so it must be cleared for the next check to prove anything.
    damaged = false;
    UserModel::UnPack({{"workers", {R"({"Bram": {"level": 2147483647}})"}}}, &damaged);
    EXPECT_TRUE(damaged) << "a number out of range";
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Failed to deserialize UserModel.workers"));

    // The read-only model also goes on past a bad record: the time stays at 0, one error is logged
    // and isCheater is still read.
    const auto readOnly = UserReadOnlyModel::UnPack({{"isCheater", {"true"}}, {"chatBanEndTimeStamp", {"?"}}});
    EXPECT_TRUE(readOnly->isCheater);
    EXPECT_EQ(readOnly->chatBanEndTimeStamp, 0);
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST_F(UserModelTest, TheComparisonNamesWhatDiffersApartFromTheSaveTime) {
    const auto previous = UserModel::Deserialize(CompleteSave());
    const auto user = previous->Clone();
    // savedAt is the one difference the comparison ignores.
    user->timers["savedAt"] += 10;
    EXPECT_TRUE(user->GetDiffValues(*previous).empty());

    // The changed savedAt stays in place and is still not listed. The entry gives the path and
    // then this save's value before the previous one's: "26 != 25". The "Serialize" entry comes
    // with it, and is absent when only the save time differs.
    user->investments.at("Sawmill")->level = 26;
    EXPECT_THAT(user->GetDiffValues(*previous),
                ElementsAre(Pair("investments : Sawmill > level", "26 != 25"), Pair("Serialize", "error")));
}

} // namespace
