/*
 * Reads JSON texts into nested records declared with JSON_FIELDS. The first test shows which
 * values are converted and which members keep their start values, the second that one mismatch
 * anywhere fails the whole read.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

namespace {

struct Prize {
    // Starting at -1 tells an absent amount from one that was sent as 0.
    int amount = -1;
    JSON_FIELDS(amount)
};

struct Row {
    qint64 id = 0;
    QString name = "nobody";
    // "private" is a C++ keyword, so the field has an underscore that its JSON name lacks.
    bool private_ = false;
    double share = 0;
    std::optional<Prize> best;
    std::vector<Prize> prizes;
    JSON_FIELDS(id, name, private_, share, best, prizes)
};

TEST(Json, ReadsNestedRecordsAndKeepsStartValuesOfAbsentMembers) {
    const auto rows = Json::ParseList<Row>(R"([
        {"id": 9007199254740993, "name": "Asha", "private": true, "share": 0.5, "best": {"amount": 7},
         "prizes": [{"amount": "12"}, {}], "unknown": [1]},
        {"name": null},
        {"name": 9876543210}])");

    ASSERT_EQ(rows.size(), 3u);
    // This is 2^53 + 1, which a double cannot hold, so it must not pass through one.
    EXPECT_EQ(rows[0].id, 9007199254740993);
    EXPECT_EQ(rows[0].name, "Asha");
    EXPECT_TRUE(rows[0].private_);
    EXPECT_EQ(rows[0].share, 0.5);
    EXPECT_EQ(rows[0].best->amount, 7);
    ASSERT_EQ(rows[0].prizes.size(), 2u);
    EXPECT_EQ(rows[0].prizes[0].amount, 12);
    EXPECT_EQ(rows[0].prizes[1].amount, -1);
    EXPECT_EQ(rows[1].name, "nobody");
    EXPECT_FALSE(rows[1].best);
    EXPECT_EQ(rows[2].name, "9876543210");
}

TEST(Json, AMismatchFailsTheWholeRead) {
    // Fractions are not rounded for an id, and 3000000000 is above an int's 2147483647.
    for (const char* text :
         {"", "{", "[]", R"({"id": "x"})", R"({"id": 1.5})", R"({"name": {}})", R"({"private": "no"})",
          R"({"share": "nan"})", R"({"best": 3})", R"({"prizes": {}})", R"({"prizes": [{"amount": 3000000000}]})"}) {
        EXPECT_FALSE(Json::Parse<Row>(text)) << text;
    }
}

}  // namespace
