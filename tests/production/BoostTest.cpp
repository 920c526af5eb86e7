/*
 * Checks how boosts change the game's numbers, from a single trait up to abilities that outlive a
 * restart. Effects parsed from JSON go through EffectManager, which puts them on traits, and the
 * outcome is often read back as an investment's production speed, with Farm starting at 20. The
 * managers are shared singletons, so the fixture sets its configs before it starts the game. Step,
 * RunFor and Away move time, and several results hold only after it has moved.
 */
#include "TownTest.h"
#include "framework/config/JsonUtil.h"
#include "framework/time/TimeManager.h"
#include "production/boosts/AbilityManager.h"
#include "production/boosts/DynamicModifiers.h"
#include "production/boosts/EffectManager.h"
#include "production/boosts/EffectUtil.h"
#include "production/boosts/TraitEffects.h"
#include "production/boosts/TraitManager.h"

class BoostTest : public TownTest {
protected:
    static constexpr int HOUR = 3600;

    BoostTest() {
        const std::string effects =
            R"("effects": [{"$type": "MultiplyTraitEffect", "trait": "InvestmentSpeed_Farm", "multiple": 2}])";
        // The same effect is pasted into all four abilities through {0}, so they differ only in
        // how they stack, expire and cool down. The doubled braces are fmt's escape for literal
        // ones.
        SetConfig("AbilitiesConfig", fmt::format(R"({{"abilities": [
            {{"name": "Long", "maxDuration": 43200, "maxDurationResetWindow": 3600, {0}}},
            {{"name": "Strong", "stack": "Effects", "cooldown": 100, {0}}},
            {{"name": "Plain", "stack": "None", {0}}},
            {{"name": "Forever", "permanent": true, "cooldown": 100, {0}}}]}})",
                                                 effects));
        SetConfig("IdleConfig", R"({"offlineDialogCooldown": 999999})");
        Start(AutomatedSave());
    }

    static EffectList Effects(const std::string& json) { return *JsonUtil::DeserializeObject<EffectList>(json); }
    static EffectManager& effects() { return EffectManager::instance(); }
    static AbilityManager& abilities() { return AbilityManager::instance(); }
    static double Speed(const std::string& name = "Farm") {
        return investments().GetInvestmentCurrentProductionSpeed(name);
    }
};

TEST_F(BoostTest, ATraitMultipliesThenAddsAndLosesEveryModifierOfAnId) {
    Trait trait("Luck", 10);
    const auto factor = std::make_shared<TraitModifier>("a", 2);
    trait.AddAdditive(std::make_shared<TraitModifier>("a", 5));
    trait.AddMultiplier(factor);
    trait.AddMultiplier(std::make_shared<TraitModifier>("a", 3));
    // Multipliers multiply each other and leave the additive alone: 10 x 2 x 3 + 5 = 65.
    EXPECT_EQ(trait.traitValue(), 65);

    // Changing a modifier that is already attached does not refresh the trait at once. The old 65
    // stands until a frame has passed, then 10 x 4 x 3 + 5 = 125.
    factor->SetModValue(4);
    EXPECT_EQ(trait.traitValue(), 65);
    Step();
    EXPECT_EQ(trait.traitValue(), 125);
    // Both multipliers carry the id and go together, while the additive with the same id stays: 10
    // + 5.
    trait.RemoveMultiplier("a");
    EXPECT_EQ(trait.traitValue(), 15);
}

TEST_F(BoostTest, DerivedModifiersFollowTheGameFromFrameToFrame) {
    Trait trait("Luck", 0);
    trait.AddAdditive(std::make_shared<BonusByInvestmentLevelModifier>("a", "Farm", 100, 10));
    trait.AddAdditive(std::make_shared<BonusByInvestmentLevelModifier>("b", "Farm", 7, 0));
    trait.AddAdditive(std::make_shared<BonusByResourceAmountModifier>("c", "Water", 0.5));
    EXPECT_EQ(trait.traitValue(), 0);

    investments().SetInvestmentLevel("Farm", 29);
    Give(6, "Water");
    Step();
    // Level 29 holds two full steps of ten levels, worth 200, and 6 water at 0.5 adds 3. The
    // modifier with a step of 0 levels adds nothing instead of dividing by zero.
    EXPECT_EQ(trait.traitValue(), 2 * 100 + 3);
}

TEST_F(BoostTest, EffectsComeOffAsTheyWentOn) {
    const EffectApplicatorList live = effects().ApplyEffects(Effects(R"([
        {"$type": "MultiplyComboTraitEffect", "comboTraitNames": ["InvestmentSpeed"], "applyToAllActiveInvestments": true, "multiple": 1.5},
        {"$type": "AdditiveTraitEffect", "trait": "InvestmentSpeed_Farm", "amount": 4},
        {"$type": "ModifyTraitBaseEffect", "trait": "InvestmentSpeed_Farm", "delta": 1},
        {"$type": "MultiplyTraitEffect", "trait": "Unknown", "multiple": 9}])"),
                                                             "Item-Hat", 2);
    // The base shift goes in before the multiplier and the additive after it: 21 x 3 + 8 = 71,
    // with 1.5 and 4 doubled by the count of 2. The effect on an unknown trait is passed over.
    EXPECT_EQ(Speed(), (20 + 1) * 3 + 8);
    EXPECT_EQ(Speed("Shop"), 6 * 3);
    // An applicator's id joins the source's name and the effect's type, and the returned list
    // keeps the order of the effects.
    EXPECT_EQ(effects().GetEffectApplicatorById("Item-Hat-AdditiveTraitEffect"), live.at(1));

    // The second pass removes applicators that are already off. Taking the base shift off twice
    // would leave 19.
    for (int repeat = 0; repeat < 2; ++repeat) {
        effects().RemoveEffects(live);
        EXPECT_EQ(Speed(), 20);
        EXPECT_EQ(Speed("Shop"), 6);
        EXPECT_FALSE(effects().HasAppliedEffect(typeid(AdditiveTraitEffect)));
    }
}

TEST_F(BoostTest, ABaseShiftThatAPurchaseWipedOutIsNotTakenOffAgain) {
    const auto live = effects().ApplyEffects(
        Effects(R"([{"$type": "ModifyTraitBaseEffect", "trait": "InvestmentSpeed_Farm", "delta": 5}])"), "Hat");
    Give(100);
    ASSERT_TRUE(investments().PurchaseInvestment("Farm", 1));
    effects().RemoveEffects(live);
    // The purchase works the base out anew for level 2 and drops the shift of 5. Subtracting it on
    // removal regardless would leave 35.
    EXPECT_EQ(Speed(), 2 * 20);
}

TEST_F(BoostTest, EffectsDescribeThemselves) {
    const EffectList list = Effects(R"([
        {"$type": "MultiplyTraitEffect", "trait": "InvestmentSpeed_Farm", "multiple": 1.5},
        {"$type": "AdditiveTraitEffect", "trait": "InvestmentSpeed_Shop", "amount": 100000},
        {"$type": "AdditiveTimeTraitEffect", "trait": "InvestmentDroneMoveTime_Cart", "amount": 0.25},
        {"$type": "ModifyTraitBaseEffect", "trait": "AbilityCooldown_Long", "delta": 45.4}])");
    // The count of 2 scales the value before it is formatted: 45.4 becomes 90.8 seconds, shown
    // without its fraction.
    for (size_t index = 0; const char* text : {"x3", "+200K", "0.5s", "1m 30s"})
        EXPECT_EQ(list[index++]->GetFormattedValue(2), text);
    EXPECT_EQ(list[0]->GetFormattedValue(0), "x1");

    // What is already on the trait from the same effect is replaced, not stacked.
    effects().ApplyEffects(list, "Hat");
    abilities().ActivateAbility("Plain", 10);
    // Plain's factor 2 stays and the hat's own 1.5 gives way to 3, so 2 x 3 = 6, where stacking
    // would show x9.
    EXPECT_EQ(list[0]->As<BaseTraitEffect>()->GetFormattedTraitValueAfterApplyingEffect(2), "x6");
    EXPECT_EQ(list[2]->As<BaseTraitEffect>()->GetFormattedTraitValueAfterApplyingEffect(2), "1.5s");
}

TEST_F(BoostTest, CombiningSumsCopiesByTraitAndDropsOtherKinds) {
    const EffectList list = Effects(R"([
        {"$type": "MultiplyTraitEffect", "trait": "A", "multiple": 2}, {"$type": "AdditiveTraitEffect", "trait": "A", "amount": 100},
        {"$type": "MultiplyTraitEffect", "trait": "A", "multiple": 3}, {"$type": "ModifyTraitBaseEffect", "trait": "C", "delta": 1},
        {"$type": "AdditiveTraitEffect", "trait": "B", "amount": 1}, {"$type": "AdditiveTimeTraitEffect", "trait": "B", "amount": 6}])");
    const EffectList combined = EffectUtil::CombineEffects(list);
    // For A the multiples are added, 2 + 3 = 5, and the additive 100 is dropped. For B plain and
    // time amounts count as one kind, 1 + 6 = 7. The base shift on C is left out.
    ASSERT_EQ(combined.size(), 2u);
    EXPECT_EQ(combined[0]->GetValue(1), 5);
    EXPECT_EQ(combined[1]->GetValue(1), 7);
    // The sums go into copies, so the effects passed in keep their own values.
    EXPECT_EQ(list[0]->GetValue(1), 2);
}

TEST_F(BoostTest, DurationsAddUpWithinTheirWindow) {
    // Each activation adds four hours up to the cap of twelve. The fourth still succeeds but gains
    // no time, and the speed stays at 40 because Long stacks time, not strength.
    for (const auto& [hoursLeft, activationsLeft] : {std::pair{4, 2}, {8, 1}, {12, 0}, {12, 0}}) {
        ASSERT_TRUE(abilities().ActivateAbility("Long", 4 * HOUR));
        EXPECT_EQ(abilities().GetDurationRemaining("Long"), hoursLeft * HOUR);
        EXPECT_EQ(abilities().GetRemainingActivations("Long", 4 * HOUR), activationsLeft);
        EXPECT_EQ(Speed(), 40);
    }
    Away(11 * HOUR);
    // One hour is left, and both activations add their full four: 1 + 8 = 9. The twelve hours
    // granted earlier no longer use up the cap.
    ASSERT_TRUE(abilities().ActivateAbility("Long", 4 * HOUR, 2));
    EXPECT_EQ(abilities().GetDurationRemaining("Long"), 9 * HOUR) << "a new window";

    abilities().ActivateAbility("Plain", 100);
    abilities().ActivateAbility("Plain", 10);
    // Without stacking, a later activation replaces the running one even when it is shorter.
    EXPECT_EQ(abilities().GetDurationRemaining("Plain"), 10);
}

TEST_F(BoostTest, ABoostSavedAheadOfTheClockShowsNoMoreThanItsCap) {
    // Saved 16 days ahead, as after the device's clock was set back.
    const int64_t now = TimeManager::instance().GetServerTime();
    AbilityModel& record = *abilities().GetAbility("Long", true);
    // The end lies 388 hours ahead, which the query must cut down to the cap of twelve.
    record.startTime = static_cast<int>(now + 16 * 24 * HOUR);
    record.endTime = record.startTime + 4 * HOUR;
    EXPECT_EQ(abilities().GetDurationRemaining("Long"), 12 * HOUR);
    EXPECT_EQ(abilities().GetRemainingActivations("Long", 4 * HOUR), 0) << "full, as the time left says";
}

TEST_F(BoostTest, AStackedAbilityEndsCoolsDownAndComesBackStronger) {
    std::vector<std::string> expired;
    listener.Listen(AbilityManager::abilityExpiredEvent, [&](const std::string& name) { expired.push_back(name); });
    abilities().ActivateAbility("Strong", 2);
    abilities().ActivateAbility("Strong", 2, 2);
    // One activation and then two more make three, and three times the multiple 2 gives a factor
    // of 6.
    EXPECT_EQ(Speed(), 20 * 6);

    RunFor(4);
    EXPECT_EQ(Speed(), 20);
    EXPECT_THAT(expired, testing::ElementsAre("Strong"));
    EXPECT_FALSE(abilities().ActivateAbility("Strong", 2));
    Away(100);
    EXPECT_TRUE(abilities().ActivateAbility("Strong", 2));
    // The number of activations outlives the expiry: 1 + 2 + 1 = 4, so the factor is 8.
    EXPECT_EQ(Speed(), 20 * 8);
}

TEST_F(BoostTest, RunningAbilitiesComeBackAfterARestart) {
    abilities().ActivateAbility("Forever", 1);
    abilities().ActivateAbility("Strong", 2 * HOUR, 3);
    abilities().ActivateAbility("Plain", 1);
    Away(HOUR);
    // The traits are reset before the abilities, so the speed shows what the abilities put back: 2
    // from Forever and 6 from Strong. Forever outlasts its one second because it is permanent,
    // while Plain has run out.
    Finish(TraitManager::instance().Reset(true));
    Finish(abilities().Reset(true));
    EXPECT_EQ(Speed(), 20 * 2 * 6);

    abilities().DeactivateAbility("Forever");
    // The traits are kept this time, so a reset that left Strong's old factor in place would count
    // it twice.
    Finish(abilities().Reset(true));
    EXPECT_EQ(Speed(), 20 * 6);
}
