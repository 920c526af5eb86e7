/*
 * Checks a publisher product on its way out to a dictionary of texts and back in from a JSON
 * record. The way out has a fixed key order and writes numbers and tags as text; the way in
 * tolerates some mismatched fields but gives no product at all for others.
 */
#include "services/publisher/PellavanceProduct.h"

#include <gtest/gtest.h>

namespace {

TEST(PellavanceProductTest, ItsDictionaryHoldsEveryFieldAsTextInItsOwnOrder) {
    const PellavanceProduct product{
        "Chest", "Thornkeep", "Gems", 41, -7, "web_chest", "https://x/c.png", 900, {"gems", "best \"value\""}};
    const StringMap<std::string> dictionary = product.ToDictionary();
    // Copying the entries into a vector makes their order part of the comparison, which a lookup
    // by key would not notice.
    std::vector<std::pair<std::string, std::string>> entries(dictionary.begin(), dictionary.end());
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, std::string>>{
                           {"identifier", "web_chest"},
                           {"description", "Gems"},
                           {"name", "Chest"},
                           {"game_title", "Thornkeep"},
                           {"id", "41"},
                           {"game_id", "-7"},
                           {"image_url", "https://x/c.png"},
                           {"price", "900"},
                           {"tags", R"(["gems","best \"value\""])"},
                       }));
    // The id arrives here as text and the game_id as a number, and both convert to the same kind
    // of field.
    EXPECT_EQ(PellavanceProductTypeConverter::ConvertFrom(Json::Parse(R"({"identifier": "web_chest",
        "description": "Gems", "name": "Chest", "game_title": "Thornkeep", "id": "41", "game_id": -7,
        "image_url": "https://x/c.png", "price": 900, "tags": ["gems", "best \"value\""]})")),
              product);
}

TEST(PellavanceProductTest, TheConverterReadsEachFieldByItsKindAndRefusesWhatIsNoRecord) {
    struct Case {
        const char* record;
        std::optional<PellavanceProduct> product;
    };
    // A text or tag field of the wrong kind falls back to its default, and one bad tag empties the
    // whole list. Numbers are stricter: halves go to the even neighbour (2.5 to 2, 3.5 to 4), true
    // counts as 1 and " -12 " is read despite its blanks, but "12 gems", an object or 2147483648,
    // one past the largest 32-bit int, rejects the record.
    const Case cases[] = {
        {R"({})", PellavanceProduct{}},
        {R"({"name": 5, "identifier": ["a"], "tags": "gems", "description": null})", PellavanceProduct{}},
        {R"({"tags": ["gems", 3]})", PellavanceProduct{}},
        {R"({"id": 2.5, "game_id": 3.5, "price": " -12 "})", PellavanceProduct{.id = 2, .game_id = 4, .price = -12}},
        {R"({"id": true, "price": 2147483647})", PellavanceProduct{.id = 1, .price = 2147483647}},
        {R"({"price": 2147483648})", std::nullopt},
        {R"({"price": "12 gems"})", std::nullopt},
        {R"({"id": {}})", std::nullopt},
        {R"(["name", "Chest"])", std::nullopt},
        {R"("Chest")", std::nullopt},
    };
    for (const Case& test : cases)
        EXPECT_EQ(PellavanceProductTypeConverter::ConvertFrom(Json::Parse(test.record)), test.product) << test.record;
}

} // namespace
