/*
 * Makes GoogleTest print Qt and protocol values as readable text when an assertion fails. It finds
 * the PrintTo overloads through the namespace of the argument's type, so they stand in the global
 * one beside Qt's types. Most pass through PrintAsQtDoes, and the specialisations at the end cover
 * C strings compared with Qt text.
 */
#pragma once

#include <gtest/gtest-printers.h>

#include <QColor>
#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRectF>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <ostream>

#include "protocol/sfs_object.h"

// The quotes make empty text and spaces at the ends visible.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const SFSValue& value, std::ostream* out) { *out << value.Dump(); }
inline void PrintTo(const SFSObject& object, std::ostream* out) { *out << SFSValue(object).Dump(); }

/// What Qt's debug stream says of a value, in place of its bytes.
template <typename T>
void PrintAsQtDoes(const T& value, std::ostream* out) {
    QString text;
    // The temporary QDebug is destroyed at the end of this statement, which flushes it, so the
    // text is complete when it is read below.
    QDebug(&text).nospace() << value;
    *out << text.toStdString();
}

inline void PrintTo(const QJsonValue& value, std::ostream* out) { PrintAsQtDoes(value, out); }
// A type needs its own overload even where it converts to QJsonValue or QVariant: GoogleTest's
// generic template matches it exactly and would win over a conversion.
inline void PrintTo(const QJsonObject& object, std::ostream* out) { PrintAsQtDoes(object, out); }
inline void PrintTo(const QJsonArray& array, std::ostream* out) { PrintAsQtDoes(array, out); }
inline void PrintTo(const QJsonDocument& document, std::ostream* out) { PrintAsQtDoes(document, out); }
inline void PrintTo(const QVariant& variant, std::ostream* out) { PrintAsQtDoes(variant, out); }
inline void PrintTo(const QColor& color, std::ostream* out) { PrintAsQtDoes(color, out); }
inline void PrintTo(const QPoint& point, std::ostream* out) { PrintAsQtDoes(point, out); }
inline void PrintTo(const QPointF& point, std::ostream* out) { PrintAsQtDoes(point, out); }
inline void PrintTo(const QSize& size, std::ostream* out) { PrintAsQtDoes(size, out); }
inline void PrintTo(const QSizeF& size, std::ostream* out) { PrintAsQtDoes(size, out); }
inline void PrintTo(const QRect& rect, std::ostream* out) { PrintAsQtDoes(rect, out); }
inline void PrintTo(const QRectF& rect, std::ostream* out) { PrintAsQtDoes(rect, out); }
inline void PrintTo(const QUrl& url, std::ostream* out) { PrintAsQtDoes(url, out); }
inline void PrintTo(const QDate& date, std::ostream* out) { PrintAsQtDoes(date, out); }
inline void PrintTo(const QDateTime& moment, std::ostream* out) { PrintAsQtDoes(moment, out); }

namespace testing::internal {

// A C string that is compared with a QString or a QVariant is text, as one compared with a std::string is.
struct FormatCStringAsText {
    // PrintToString quotes the characters and prints a null pointer as NULL, where the general
    // comparison format would show an address.
    static std::string Format(const char* text) { return PrintToString(text); }
};
// The first argument is the operand to print and the second the one it is compared with. String
// literals arrive here too, as GoogleTest passes arrays on as const pointers.
template <>
class FormatForComparison<const char*, QString> : public FormatCStringAsText {};
template <>
class FormatForComparison<char*, QString> : public FormatCStringAsText {};
template <>
class FormatForComparison<const char*, QVariant> : public FormatCStringAsText {};
template <>
class FormatForComparison<char*, QVariant> : public FormatCStringAsText {};

}  // namespace testing::internal
