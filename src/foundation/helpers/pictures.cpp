#include "foundation/helpers/pictures.h"

#include <QBuffer>
#include <QImageReader>

#include "engine/log.h"

namespace {

constexpr int LongestSide = 512;
// More than any phone camera takes; reading a larger one would stall the game.
constexpr qint64 MostPixels = 210'000'000;

}  // namespace

QImage ReadPicture(QIODevice& source) {
    QImageReader reader(&source);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (qint64(size.width()) * size.height() > MostPixels) {
        Log::Error("The picture is too large");
        return {};
    }
    if (size.width() > LongestSide || size.height() > LongestSide) {
        reader.setScaledSize(size.scaled(LongestSide, LongestSide, Qt::KeepAspectRatio).expandedTo({1, 1}));
    }
    const QImage picture = reader.read();
    if (picture.isNull()) Log::Error(reader.errorString());
    return picture;
}

QByteArray EncodeToPNG(const QImage& picture) {
    QBuffer buffer;
    picture.save(&buffer, "png");
    return buffer.data();
}
