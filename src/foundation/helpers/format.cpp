/*
 * Fills numbered placeholders in a text. Format wraps each value in a FormatArgument, which holds
 * its text and, for numbers, a rounded whole; FormatList then copies the format piece by piece and
 * picks one of the two for each placeholder. Inserted text goes straight to the result and is not
 * searched again.
 */
#include "foundation/helpers/format.h"

#include <QRegularExpression>
#include <array>
#include <charconv>
#include <cmath>

namespace {

/// The shortest decimal text that reads back as the same value.
QString Shortest(std::floating_point auto value) {
    // Fixed notation of a double needs fewer than 330 characters, even for the smallest values, so
    // the buffer suffices.
    std::array<char, 400> digits;
    const char* end = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr;
    return QString::fromLatin1(digits.data(), end - digits.data());
}

}  // namespace

FormatArgument::FormatArgument(float value) : text(Shortest(value)), whole(std::llround(value)) {}

FormatArgument::FormatArgument(double value) : text(Shortest(value)), whole(std::llround(value)) {}

QString GroupDigits(qint64 number) {
    QString text = QString::number(number);
    const qsizetype firstDigit = number < 0 ? 1 : 0;
    // Stopping at the first digit keeps a comma from following the sign: -123 has its next
    // position at 1 and stays "-123".
    for (qsizetype at = text.size() - 3; at > firstDigit; at -= 3) text.insert(at, ',');
    return text;
}

QString FormatList(const QString& format, std::initializer_list<FormatArgument> arguments) {
    static const QRegularExpression placeholder(R"(\{(\d)(:N0+)?\})");
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(format)) {
        const size_t index = match.capturedView(1).toUInt();
        // `copied` stays put here, so the unmatched placeholder is carried over with the next
        // piece of plain text.
        if (index >= arguments.size()) continue;
        const FormatArgument& argument = arguments.begin()[index];
        result += QStringView(format).sliced(copied, match.capturedStart() - copied);
        result += match.hasCaptured(2) && argument.whole ? GroupDigits(*argument.whole) : argument.text;
        copied = match.capturedEnd();
    }
    return result += QStringView(format).sliced(copied);
}
