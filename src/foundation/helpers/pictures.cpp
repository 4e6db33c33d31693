#include "foundation/helpers/pictures.h"

#include <QBuffer>
#include <QImageReader>

#include "engine/log.h"

namespace {

constexpr int LongestSide = 512;
// More than any phone camera takes; reading a larger one would stall the game.
constexpr qint64 MostPixels = 210'000'000;
/// A picture in another format is turned into colour whole up to this side, and beyond it first thinned to it.
constexpr int LongestSideInColour = 4096;

QImage InColour(const QImage& picture) {
    return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

/// The formats that the reader shrinks as colours: those of photos.
bool ShrinksAsColour(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 || format == QImage::Format_Grayscale8;
}

}  // namespace

QImage ReadScaled(QImageReader& reader, const QSize& size) {
    const QSize whole = reader.size();
    if (!size.isValid() || size == whole || ShrinksAsColour(reader.imageFormat())) {
        if (size.isValid() && size != whole) reader.setScaledSize(size);
        return InColour(reader.read());
    }
    QImage picture = reader.read();
    if (picture.isNull()) return picture;
    // An upright turn happens as it is read.
    const QSize target = picture.size() == whole ? size : size.transposed();
    if (std::max(picture.width(), picture.height()) > LongestSideInColour) {
        // Nearest pixels, which keep a palette's entries.
        picture = picture.scaled(LongestSideInColour, LongestSideInColour, Qt::KeepAspectRatio);
    }
    return InColour(picture).scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ReadPicture(QIODevice& source) {
    QImageReader reader(&source);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (qint64(size.width()) * size.height() > MostPixels) {
        Log::Error("The picture is too large");
        return {};
    }
    const QSize scaled = size.width() > LongestSide || size.height() > LongestSide
                             ? size.scaled(LongestSide, LongestSide, Qt::KeepAspectRatio).expandedTo({1, 1})
                             : size;
    const QImage picture = ReadScaled(reader, scaled);
    if (picture.isNull()) Log::Error(reader.errorString());
    return picture;
}

QByteArray EncodeToPNG(const QImage& picture) {
    QBuffer buffer;
    picture.save(&buffer, "png");
    return buffer.data();
}
