// Draws the larger pictures ahead of time, at the sizes that a Picture asks for when it shows one at its own size on
// the canvas, in the densities of the phone-shaped window and of phones 720, 1080 and 1440 pixels wide. The game then
// reads these in place of drawing the SVG at every start and scene change.
//
// usage: zerinth-prerender OUTPUT ROOT... where each ROOT holds art/**/*.svg. A picture becomes
// OUTPUT/prerendered/art/PATH/WIDTHxHEIGHT, named by the size that was asked for, and holds the raw premultiplied
// pixels after a header of width and height: exactly what drawing the SVG at run time would give.

#include <private/qquickpixmapcache_p.h>

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QSvgRenderer>
#include <cmath>
#include <cstdio>

#include "engine/prerendered_art.h"

namespace {

// Smaller pictures cost little to draw, and would only make the game larger.
constexpr int SmallestArea = 60'000;

bool Write(const QImage& image, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const qint32 header[] = {image.width(), image.height()};
    file.write(reinterpret_cast<const char*>(header), sizeof header);
    file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    return file.error() == QFile::NoError;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        fprintf(stderr, "usage: zerinth-prerender OUTPUT ROOT...\n");
        return 2;
    }
    QDir output(arguments[1]);
    output.removeRecursively();
    output.mkpath(".");

    QQuickImageProviderOptions fit;
    fit.setPreserveAspectRatioFit(true);
    for (const QString& root : arguments.mid(2)) {
        const QDir base(root);
        for (QDirIterator files(root + "/art", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            const QString svg = files.next();
            const QSize own = QSvgRenderer(svg).defaultSize();
            if (own.width() * own.height() < SmallestArea) continue;
            const QString folder = output.filePath(PrerenderedArt::Folder + base.relativeFilePath(svg).chopped(4));
            output.mkpath(folder);
            for (const double density : PrerenderedArt::Densities) {
                // As a Picture asks: rounded up, in both directions.
                const QSize asked(std::ceil(own.width() * density), std::ceil(own.height() * density));
                const QSize drawn = QQuickImageProviderWithOptions::loadSize(own, asked, "svg", fit, 1);
                QImageReader reader(svg, "svg");
                reader.setScaledSize(drawn);
                const QImage image = reader.read();
                const QString name = PrerenderedArt::SizeName(asked, drawn != asked);
                if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied ||
                    !Write(image, folder + '/' + name)) {
                    fprintf(stderr, "Could not draw %s\n", qPrintable(svg));
                    return 1;
                }
            }
        }
    }
    return 0;
}
