/*
 * Checks the small helpers behind the game's texts, lists, pictures and rectangles. Text results
 * are written as rows of an actual and an expected string, and one function compares them, so a
 * new case is one more row. The other tests call a helper directly and look at its return value,
 * its exception or the list that it changed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "foundation/helpers/extension_methods.h"
#include "foundation/helpers/extensions.h"
#include "foundation/helpers/format.h"

namespace {

using namespace ExtensionMethods;
using Case = std::pair<QString, const char*>;

// Compares UTF-8 bytes, so a sign such as ₹ in an expected literal must match exactly. A failed
// row does not stop the rows after it.
void ExpectTexts(std::initializer_list<Case> cases) {
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual.toStdString(), expected);
}

// Inserted text is not scanned again: "{1}" put in for {0} stays as it is, where a second pass
// would give "x x". A placeholder without an argument stays too.
TEST(Format, FillsPlaceholdersOnce) {
    ExpectTexts({
        {Format("{1} of {0}, {1}", 5, "two"), "two of 5, two"},
        {Format("{0} {1}", "{1}", "x"), "{1} x"},
        {Format("{0} {1} {x}", 1), "1 {1} {x}"},
        {Format("<sprite=0> {0:N0}", 1234567), "<sprite=0> 1,234,567"},
        {Format("{0:N0}", -123456), "-123,456"},
        {Format("{0} {1}", 1.1f, 100000.0), "1.1 100000"},
        {Rupees(0), "₹0"},
        {Rupees(999.5f), "₹1,000"},
        {Rupees(INT_MIN), "₹-2,147,483,648"},
    });
}

// Small amounts are cut, not rounded up: 999.9 gives "999". Indian grouping takes the last three
// digits and then pairs, and starts above four digits.
TEST(ExtensionMethods, MoneyTexts) {
    ExpectTexts({
        {ConvertToCurrency(999), "999"},
        {ConvertToCurrency(1000), "1K"},
        {ConvertToCurrency(1250), "1.2K"},
        {ConvertToCurrency(150000), "1.5L"},
        {ConvertToCurrency(2500000), "25L"},
        {ConvertToCurrency(10000000), "1Cr"},
        {ConvertToCurrency(999.9f), "999"},
        {ConvertToCurrency(INT_MIN), "-2,147,483,648"},
        {ConvertToIndian(9999), "9999"},
        {ConvertToIndian(12345), "12,345"},
        {ConvertToIndian(-100000), "-1,00,000"},
        {ConvertToIndian(12345678), "1,23,45,678"},
        {ConvertToIndian(-0.5f), "0"},
        {ConvertToIndian(INT_MIN), "-2,14,74,83,648"},
    });
}

TEST(ExtensionMethods, ReadsPiecesAndDates) {
    ExpectTexts({{JsonToString(R"({"name":"x"})"), "name"}, {JsonToString("a1b22c", "\\d+"), "b"}});
    // The number counts milliseconds, so 86400000 is one day after the epoch. Going through UTC
    // keeps the date the same in every time zone.
    EXPECT_EQ(FromUnixTime(QString("86400000")).toUTC().date(), QDate(1970, 1, 2));
    EXPECT_FALSE(FromUnixTime(QString("soon")).isValid());
}

TEST(ExtensionMethods, ShuffleReachesEveryOrder) {
    // A fixed seed makes the 100 rounds repeatable; three elements have 3! = 6 orders.
    GameRandom().seed(1);
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 100; ++round) {
        std::vector list{1, 2, 3};
        Shuffle(list);
        ASSERT_THAT(list, testing::UnorderedElementsAre(1, 2, 3));
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST(ExtensionMethods, RoundCropClearsFromTheCircleOutwards) {
    QImage image(10, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QImage cropped = RoundCrop(image);
    // The circle has radius 5 around (5, 10): (1, 10) lies 4 away and stays, (5, 16) lies 6 away
    // and goes. A value of 0 needs an alpha channel, since an RGB32 image reads as opaque.
    EXPECT_EQ(cropped.pixel(1, 10), image.pixel(1, 10));
    EXPECT_EQ(cropped.pixel(0, 10), 0u);
    EXPECT_EQ(cropped.pixel(5, 16), 0u);
}

enum class Command { Unlock, Silent };
std::span<const Described<Command>> Descriptions(Command) {
    // Static, so that the returned span outlives the call. Silent has no row, which is why its
    // description is empty.
    static constexpr Described<Command> table[] = {{Command::Unlock, "control.unlock_item"}};
    return table;
}

TEST(Extensions, DescribesEnumerations) {
    ExpectTexts(
        {{Extensions::GetName(Command::Unlock), "unlock_item"}, {Extensions::GetDescription(Command::Silent), ""}});
}

TEST(Extensions, MaxByKeepsTheEarliestAndSkipsNull) {
    int three = 3, seven = 7, laterSeven = 7;
    const auto value = [](const int* number) { return *number; };
    // Addresses are compared, so the later 7 would fail although it is equal. The null must be
    // skipped before the selector dereferences it.
    EXPECT_EQ(Extensions::MaxBy(std::vector<int*>{nullptr, &three, &seven, &laterSeven}, value), &seven);
    EXPECT_EQ(Extensions::MaxBy(std::vector<int*>{}, value), nullptr);
    // An empty list of plain values has no null to return, so it throws.
    EXPECT_THROW(Extensions::MaxBy(std::vector<int>{}, std::identity()), std::invalid_argument);
    EXPECT_THROW(Extensions::Random(std::vector<int>{}), std::out_of_range);
}

TEST(Extensions, TouchingRectanglesDoNotOverlap) {
    QQuickItem root, holder(&root), first(&root), second(&holder);
    first.setSize({100, 100});
    second.setSize({50, 50});
    // Moves the parent, so second starts at 100 in the root's coordinates, just where first ends.
    // At x = -1 it starts at 99 and they overlap.
    holder.setX(100);
    EXPECT_FALSE(Extensions::RectOverlaps(&first, &second));
    second.setX(-1);
    EXPECT_TRUE(Extensions::RectOverlaps(&first, &second));
}

}  // namespace
