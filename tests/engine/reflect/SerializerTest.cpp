/*
 * Reads and writes described records as JSON and checks that values, order and error messages come
 * out as expected. The small types below are listed with DESCRIBE, which lets FromJson and ToJson
 * reach their members by name; the tests parse a text through Read and compare what is written
 * back. Broken input must end in a JsonError that names the place.
 */
#include <gmock/gmock.h>

#include "engine/reflect/Describe.h"

using testing::HasSubstr;

namespace {

enum class Fruit { None, Apple, Pear };
DESCRIBE_ENUM(Fruit, None, Apple, Pear);

struct Shape : Object {
    virtual int corners() const = 0;
    std::string label;
};
struct Square : Shape {
    int corners() const override { return 4; }
    float side = 0;
    // Can point back to its own square, which a test below uses to form a loop.
    std::shared_ptr<Shape> next;
};
struct Stranger : Object {};

// The members start from different values because the starting value decides whether a zero or
// false is written.
struct Defaults {
    bool on = true;
    bool off = false;
    int unset = UNDEFINED_INT;
    double unsetDouble = UNDEFINED_DOUBLE;
    float scale = 1;
    int plain = 0;
    // Appears in JSON as "operator", without the underscore that the C++ keyword makes necessary.
    std::string operator_ = "ge";
    std::optional<int> maybe;
};

struct Basket {
    StringMap<double> amounts;
    OrderedMap<int, Fruit> byLevel;
    OrderedMap<Fruit, std::vector<int>> byFruit;
    OrderedSet<std::string> tags;
    std::vector<std::shared_ptr<Shape>> shapes;
    std::optional<DateTime> date;
    std::optional<TimeSpan> span;
    std::optional<Color> color;
    std::optional<Rect> area;
};

} // namespace

DESCRIBE(Shape, Object, label);
DESCRIBE(Square, Shape, side, next);
DESCRIBE(Stranger, Object);
DESCRIBE(Defaults, void, on, off, unset, unsetDouble, scale, plain, operator_, maybe);
DESCRIBE(Basket, void, amounts, byLevel, byFruit, tags, shapes, date, span, color, area);

namespace {

template <class T>
T Read(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}

TEST(SerializerTest, EveryKindOfValueRoundTripsInItsOrder) {
    // Keys stand out of sorted order on purpose, such as 3 before 1 and "b" before "a", so that a
    // sorting container would show. The ending ", Game" on the type name is accepted in reading
    // and handed to ToJson for writing.
    const std::string text =
        R"({"amounts":{"z":0.1,"a":1.7976931348623157e+308,"zero":0.0},"byLevel":{"3":"Pear","1":"None"},)"
        R"("byFruit":{"Apple":[1,0]},"tags":["b","a\"\né"],"shapes":[{"$type":"Square, Game","label":"x","side":0.3},null],)"
        R"("date":"2026-02-28T23:59:59.500Z","span":"-1.02:03:04","color":{"r":1.0,"g":0.5,"b":0.0,"a":1.0},)"
        R"("area":{"x":1.0,"y":2.0,"width":3.0,"height":4.0}})";
    const auto basket = Read<Basket>(text);
    EXPECT_EQ(ToJson(basket, ", Game").Dump(), text);

    const Basket copy = DeepCopy(basket);
    EXPECT_EQ(ToJson(copy, ", Game").Dump(), text);
    // The copy has shapes of its own rather than sharing the pointers.
    EXPECT_NE(copy.shapes[0], basket.shapes[0]);
}

TEST(SerializerTest, ZeroAndFalseCountOnlyWhereTheMemberStartsTrueOrUnset) {
    const auto read = Read<Defaults>(
        R"({"on":false,"off":false,"unset":0,"unsetDouble":0,"scale":0,"plain":0,"operator":null,"maybe":0,"new":1})");
    // False is written for "on", which starts true, but not for "off". A zero counts where the
    // member starts unset, yet leaves "scale" at its 1. Null keeps "ge", and the unknown "new" is
    // passed over.
    EXPECT_EQ(ToJson(read).Dump(), R"({"on":false,"unset":0,"unsetDouble":0.0,"scale":1.0,"operator":"ge","maybe":0})");

    const auto untouched = Read<Defaults>(ToJson(Defaults()).Dump());
    EXPECT_EQ(untouched.unset, UNDEFINED_INT);
    EXPECT_EQ(untouched.unsetDouble, UNDEFINED_DOUBLE);
}

TEST(SerializerTest, BrokenDocumentNamesThePlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"tags\": [", "line 2"},
        {std::string(100000, '['), "nested too deeply"},
        {R"({"amounts":{"a":1e999}})", "overflow"},
        {R"({"amounts":{"a":"many"}})", "at amounts.a: expected a number"},
        {R"({"byFruit":{"Pear":[1,3000000000]}})", "at byFruit.Pear[1]: expected a whole number"},
        {R"({"byLevel":{"1":"Plum"}})", "\"Plum\" is no"},
        {R"({"shapes":[{"$type":"Circle"}]})", "at shapes[0]: \"$type\" names no known record: \"Circle\""},
        {R"({"shapes":[{"$type":"Component"}]})", "no known record"},
        {R"({"shapes":[{"$type":"Stranger"}]})", "Stranger is no Shape"},
        {R"({"shapes":[{"side":1,"$type":"Square"}]})", "the first member must be"},
        {R"({"date":"2026-02-30"})", "is no date"},
        {"[]", "expected an object"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { Read<Basket>(text); }, testing::ThrowsMessage<JsonError>(HasSubstr(message)));
}

TEST(SerializerTest, WhateverIsWrittenCanBeReadAgain) {
    // JSON has no infinity or NaN, so they are written as the largest double and as 0. The link
    // back to a square still being written becomes null.
    Basket basket;
    basket.amounts = {{"inf", INFINITY}, {"nan", NAN}, {"bad\xff\xc0 bytes", 1}};
    const auto loop = std::make_shared<Square>();
    loop->next = loop;
    basket.shapes = {loop};

    const auto read = Read<Basket>(ToJson(basket).Dump());
    // Breaks the loop of shared pointers, which would otherwise keep the square alive for good.
    loop->next.reset();
    EXPECT_EQ(read.amounts.at("inf"), DBL_MAX);
    EXPECT_EQ(read.amounts.at("nan"), 0);
    EXPECT_EQ(read.shapes[0]->As<Square>()->next, nullptr);
}

TEST(SerializerTest, DatesTakeZonesAndSpansTakeShortForms) {
    // Two hours ahead of UTC, so the moment is 22:13:20 UTC on the day before, a Tuesday, which is
    // weekday 2.
    EXPECT_EQ(DateTime::Parse("2023-11-15T00:13:20+02:00")->unixSeconds, 1'700'000'000);
    EXPECT_EQ(DateTime{1'700'000'000}.ToCivil().weekday, 2);
    EXPECT_EQ(TimeSpan::Parse("-08:00")->totalSeconds, -8 * 3600);
    // Minutes beyond 59 are refused, not carried over into hours.
    EXPECT_FALSE(TimeSpan::Parse("1:75"));
}

TEST(SerializerTest, EveryDescribedClassHasADescribedBase) {
    // Covers every type registered in the test program, not just those above; base() throws where
    // a base was never described.
    for (const TypeInfo* type : TypeInfo::All())
        EXPECT_NO_THROW(type->base()) << type->name;
}

} // namespace
