#pragma once

#include <QString>
#include <concepts>
#include <initializer_list>
#include <optional>

/// One argument of Format: a text or a number.
struct FormatArgument {
    FormatArgument(QString value) : text(std::move(value)) {}
    FormatArgument(const char* value) : text(QString::fromUtf8(value)) {}
    FormatArgument(std::integral auto value) : text(QString::number(value)), whole(value) {}
    FormatArgument(float value);
    FormatArgument(double value);

    QString text;
    /// The nearest whole number, when the argument is a number.
    std::optional<qint64> whole;
};

QString FormatList(const QString& format, std::initializer_list<FormatArgument> arguments);

/// Fills "{0}", "{1}" and so on. "{0:N0}" and "{0:N00}" give the nearest whole number in digit groups. An argument's
/// own braces are left alone, and so is a placeholder without an argument.
template <typename... Arguments>
QString Format(const QString& format, const Arguments&... arguments) {
    return FormatList(format, {FormatArgument(arguments)...});
}

/// 1234567 gives "1,234,567".
QString GroupDigits(qint64 number);

/// The money form of labels: 1500 gives "₹1,500".
inline QString Rupees(const FormatArgument& amount) { return FormatList("₹{0:N00}", {amount}); }
