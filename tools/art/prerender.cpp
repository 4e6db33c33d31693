// Draws the larger pictures ahead of time, at the sizes that a Picture asks for when it shows one at its own size on
// the canvas, in the densities of the phone-shaped window and of phones 720, 1080 and 1440 pixels wide, and at every
// size that SIZES lists. The game then reads these in place of drawing the SVG at every start and scene change.
//
// usage: zerinth-prerender OUTPUT SIZES ROOT... where each ROOT holds art/**/*.svg, and SIZES lists the other sizes
// that the screens ask for (tools/art/shown_sizes.sh makes it). A picture becomes
// OUTPUT/prerendered/art/PATH/WIDTHxHEIGHT, named by the size that was asked for, and holds its premultiplied pixels,
// packed in bands after a header: exactly what drawing the SVG at run time would give. The own size of
// every SVG, large or small, goes in a list beside them, and so do the names of the pictures drawn.

#include <private/qquickpixmapcache_p.h>

#include <zstd.h>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QMultiHash>
#include <QSvgRenderer>
#include <QtConcurrent/QtConcurrentMap>
#include <cmath>
#include <cstdio>

#include "engine/prerendered_art.h"

namespace {

// Smaller pictures cost little to draw, and would only make the game larger.
constexpr int SmallestArea = 60'000;

// As much as packing these pictures gains; more would only take longer.
constexpr int PackingLevel = 12;

/// Writes a drawing as the game reads it (PrerenderedArt::Header), its bands packed on several threads at once.
bool Write(const QImage& image, const QString& path) {
    const QList<QByteArray> packed = QtConcurrent::blockingMapped<QList<QByteArray>>(
        PrerenderedArt::Bands(image.size()), [&](const PrerenderedArt::Band& band) {
            const qsizetype bytes = qsizetype(band.rows) * image.bytesPerLine();
            QByteArray out(qsizetype(ZSTD_compressBound(bytes)), Qt::Uninitialized);
            const size_t made =
                ZSTD_compress(out.data(), out.size(), image.constScanLine(band.first), bytes, PackingLevel);
            return ZSTD_isError(made) ? QByteArray() : out.left(qsizetype(made));
        });

    const bool opaque = std::all_of(reinterpret_cast<const QRgb*>(image.constBits()),
                                    reinterpret_cast<const QRgb*>(image.constBits()) + image.width() * image.height(),
                                    [](QRgb pixel) { return qAlpha(pixel) == 255; });
    const PrerenderedArt::Header header{image.width(), image.height(), opaque, qint32(packed.size())};
    std::vector<qint32> ends;
    qint64 end = 0;
    for (const QByteArray& band : packed) {
        if (band.isEmpty()) return false;
        ends.push_back(qint32(end += band.size()));
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(ends.data()), qint64(sizeof(qint32) * ends.size()));
    for (const QByteArray& band : packed) file.write(band);
    return file.error() == QFile::NoError;
}

/// Draws an SVG for a Picture that asks for this size, under the name that the game looks for, and lists that name.
bool Draw(const QString& svg, QSize own, QSize asked, bool keepsShape, const QString& folder, QFile& list) {
    QQuickImageProviderOptions fit;
    fit.setPreserveAspectRatioFit(true);
    const QSize fitted = QQuickImageProviderWithOptions::loadSize(own, asked, "svg", fit, 1);
    const QSize drawn = keepsShape ? fitted : asked;
    QImageReader reader(svg, "svg");
    reader.setScaledSize(drawn);
    const QImage image = reader.read();
    const QString name = keepsShape        ? PrerenderedArt::SizeName(asked, drawn != asked)
                         : fitted == asked ? PrerenderedArt::SizeName(asked)
                                           : PrerenderedArt::StretchedName(asked);
    if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied || !Write(image, folder + '/' + name)) {
        fprintf(stderr, "Could not draw %s\n", qPrintable(svg));
        return false;
    }
    list.write((name + '\n').toUtf8());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) {
        fprintf(stderr, "usage: zerinth-prerender OUTPUT SIZES ROOT...\n");
        return 2;
    }
    QDir output(arguments[1]);
    output.removeRecursively();
    output.mkpath(PrerenderedArt::Folder);

    // The sizes that screens ask for besides the art's own: lines of "art/PATH.svg WIDTH HEIGHT fit|stretch".
    QMultiHash<QString, std::pair<QSize, bool>> shown;
    QFile sizes(arguments[2]);
    if (!sizes.open(QIODevice::ReadOnly)) {
        fprintf(stderr, "Cannot read %s\n", qPrintable(arguments[2]));
        return 1;
    }
    for (const QByteArray& line : sizes.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 4) {
            shown.insert(fields[0], {{fields[1].toInt(), fields[2].toInt()}, fields[3] == "fit"});
        }
    }

    QFile ownSizes(output.filePath(PrerenderedArt::OwnSizes));
    QFile drawnList(output.filePath(PrerenderedArt::DrawnList));
    if (!ownSizes.open(QIODevice::WriteOnly) || !drawnList.open(QIODevice::WriteOnly)) return 1;
    for (const QString& root : arguments.mid(3)) {
        const QDir base(root);
        for (QDirIterator files(root + "/art", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            const QString svg = files.next();
            const QString path = base.relativeFilePath(svg);
            const QSize own = QSvgRenderer(svg).defaultSize();
            ownSizes.write(QString("%1 %2 %3\n").arg(path).arg(own.width()).arg(own.height()).toUtf8());

            const QString folder = output.filePath(PrerenderedArt::Folder + path.chopped(4));
            QList<std::pair<QSize, bool>> wanted;
            if (own.width() * own.height() >= SmallestArea) {
                // As a Picture at the art's own size asks: rounded up, in both directions.
                for (const double density : PrerenderedArt::Densities) {
                    wanted.append({{int(std::ceil(own.width() * density)), int(std::ceil(own.height() * density))}, true});
                }
            }
            wanted += shown.values(path);
            if (!wanted.isEmpty()) {
                output.mkpath(folder);
                drawnList.write(QString("%1/\n").arg(path.chopped(4)).toUtf8());
            }
            for (const auto& [asked, keepsShape] : wanted) {
                if (!Draw(svg, own, asked, keepsShape, folder, drawnList)) return 1;
            }
        }
    }
    return ownSizes.error() == QFile::NoError && drawnList.error() == QFile::NoError ? 0 : 1;
}
