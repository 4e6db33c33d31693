/*
 * Prints Qt values the way a failing check would and compares the texts with readable ones, so
 * that printers picked up by gtest's templates cannot silently fall back to raw bytes.
 */
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

TEST(Printers, AFailureShowsQtValuesAsTheyReadNotAsTheirBytes) {
    using testing::PrintToString;
    // Alpha comes first and channels run from 0 to 1, so opaque green reads 1, 0, 1, 0 and
    // transparent is all zeros.
    const std::pair<std::string, std::string> cases[] = {
        {PrintToString(QJsonValue("abc")), R"(QJsonValue(string, "abc"))"},
        {PrintToString(QJsonObject{{"a", 1}, {"b", QJsonArray{true, "x"}}}), R"(QJsonObject({"a":1,"b":[true,"x"]}))"},
        {PrintToString(QJsonArray{1, QJsonObject{{"k", QJsonValue()}}}), R"(QJsonArray([1,{"k":null}]))"},
        {PrintToString(QList{QColor::fromRgbF(0, 1, 0), QColor(Qt::transparent)}),
         "{ QColor(ARGB 1, 0, 1, 0), QColor(ARGB 0, 0, 0, 0) }"},
        {PrintToString(QVariant(3)), "QVariant(int, 3)"},
        {PrintToString(QPointF(1.5, -2)), "QPointF(1.5,-2)"},
        {PrintToString(QSizeF(1080, 1920)), "QSizeF(1080, 1920)"},
        // What EXPECT_EQ(label, "text") prints of the text, which is not a pointer.
        {testing::internal::FormatForComparisonFailureMessage("abc", QString()), R"("abc")"},
        {testing::internal::FormatForComparisonFailureMessage("", QVariant()), R"("")"},
    };
    // Both sides are plain strings by now, so a failure here prints without the printers under
    // test.
    for (const auto& [printed, readable] : cases) EXPECT_EQ(printed, readable);
}

}  // namespace
