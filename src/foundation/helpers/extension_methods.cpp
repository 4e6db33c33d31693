/*
 * Turns numbers, times, delimited text and images into the forms that labels and pictures need.
 * Both currency overloads meet in ShortMoney, which picks a unit or falls back to grouped digits,
 * and the float overloads first pass through Truncate to get an int in range. The functions share
 * no state, so they can be called in any order.
 */
#include "foundation/helpers/extension_methods.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/helpers/format.h"

namespace ExtensionMethods {
namespace {

// Converting a float outside int's range is undefined, so NaN becomes 0 and the rest is clamped
// first. The clamp works in double, which holds both int limits exactly, as float does not.
int Truncate(float amount) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(amount) ? 0 : int(std::clamp<double>(amount, Limits::min(), Limits::max()));
}

QString ShortMoney(double amount, int whole) {
    struct Unit {
        float size;
        double precision;
        const char* suffix;
    };
    // Largest unit first, since the first one that fits wins: 2500000 passes 1e7, stops at 1e5 and
    // gives "25L". Amounts below 1000, negative ones included, reach GroupDigits.
    for (const Unit& unit : {Unit{1e7f, 100, "Cr"}, Unit{1e5f, 100, "L"}, Unit{1e3f, 10, "K"}}) {
        if (amount < unit.size) continue;
        const double quotient = float(amount) / unit.size;
        return Format("{0}{1}", std::nearbyint(quotient * unit.precision) / unit.precision, unit.suffix);
    }
    return GroupDigits(whole);
}

}  // namespace

QImage RoundCrop(const QImage& sourceTexture) {
    QImage result = sourceTexture.convertToFormat(QImage::Format_ARGB32);
    const int width = result.width(), height = result.height();
    const double radius = std::min(width, height) * 0.5;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // In a 4 by 4 image the radius is 2: pixel (0, 0) lies 2.83 from the centre and is
            // cleared, (1, 1) at 1.41 stays.
            if (std::hypot(x - width * 0.5, y - height * 0.5) >= radius) result.setPixel(x, y, 0);
        }
    }
    return result;
}

QString JsonToString(const QString& target, const QString& separator) {
    return target.split(QRegularExpression(separator)).value(1);
}

QString ConvertToCurrency(int amount) { return ShortMoney(amount, amount); }

QString ConvertToCurrency(float amount) { return ShortMoney(amount, Truncate(amount)); }

QString ConvertToIndian(int amount) {
    // Widened before abs, because the lowest int has no positive counterpart in int.
    QString digits = QString::number(std::abs(qint64(amount)));
    if (digits.size() > 4) {
        // Three digits stay on the right, then pairs: 100000 becomes "100,000", then "1,00,000".
        for (qsizetype at = digits.size() - 3; at > 0; at -= 2) digits.insert(at, ',');
    }
    return amount < 0 ? "-" + digits : digits;
}

QString ConvertToIndian(float amount) { return ConvertToIndian(Truncate(amount)); }

QDateTime FromUnixTime(qint64 unixTime) { return QDateTime::fromMSecsSinceEpoch(unixTime); }

QDateTime FromUnixTime(const QString& unixTime) {
    bool isNumber = false;
    const qint64 milliseconds = unixTime.toLongLong(&isNumber);
    return isNumber ? FromUnixTime(milliseconds) : QDateTime();
}

}  // namespace ExtensionMethods
