#pragma once

#include <QFuture>
#include <QQuickImageProvider>
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

/// Pictures that the build drew ahead of time, as image://prerendered/art/PATH/SIZE. Each holds exactly the pixels that
/// drawing art/PATH.svg at run time would give for a Picture that asks for SIZE, without an alpha channel if all are
/// opaque. With "/fit" or "/stretch" after it, a drawing
/// is made smaller to what a Picture of that fill mode asks for.
class PrerenderedArt : public QQuickImageProvider {
public:
    /// How a drawing lies in its file: this header; then, for each band of rows from the top, where its packed bytes
    /// end, counted from the end of that list; then the bands, each a zstd frame of its rows' premultiplied ARGB32
    /// pixels. Each band but the last holds as many rows as the first; a large drawing has several, which are unpacked
    /// on as many threads at once.
    struct Header {
        qint32 width = 0, height = 0;
        /// 1 where every pixel is opaque, so that the picture needs no alpha channel; else 0.
        qint32 opaque = 0;
        qint32 bands = 0;
    };
    /// The largest side and the most bytes of pixels that a drawing may have: the phones' largest art is a few thousand
    /// pixels a side and some tens of megabytes, and a header beyond these is not of a drawing.
    static constexpr int LargestSide = 1 << 14;
    static constexpr qint64 LargestBytes = qint64(1) << 28;
    /// About how many bytes of pixels a band holds, in a drawing that has several.
    static constexpr qint64 BandBytes = 1 << 20;
    /// A smaller drawing is one band: it unpacks in a millisecond or so, and bands pack it a little less tightly.
    static constexpr qint64 BandedBytes = 4 * BandBytes;
    /// A band's rows: the first, and how many.
    struct Band {
        int first, rows;
    };
    /// The bands of a drawing of this size, from the top.
    static std::vector<Band> Bands(QSize size) {
        const qint64 bytes = qint64(size.width()) * size.height() * 4;
        const qint64 wanted = bytes < BandedBytes ? 1 : (bytes + BandBytes - 1) / BandBytes;
        const int rows = int((size.height() + wanted - 1) / wanted);
        std::vector<Band> bands;
        for (int first = 0; rows > 0 && first < size.height(); first += rows) {
            bands.push_back({first, std::min(rows, size.height() - first)});
        }
        return bands;
    }
    /// The picture that a drawing's file holds, or a null one if the bytes are not such a file.
    static QImage Unpack(const uchar* bytes, qsizetype size);

    static inline const QString Folder = "prerendered/";
    /// In the folder, a line "art/PATH.svg WIDTH HEIGHT" for every SVG of the art.
    static inline const QString OwnSizes = Folder + "own-sizes";
    /// In the folder, for every SVG that was drawn there, a line "art/PATH/" and then a line for each size's name.
    static inline const QString DrawnList = Folder + "drawn";
    /// Device pixels per canvas pixel: the phone-shaped window on a desktop, and phones 720, 1080 and 1440 pixels wide.
    static constexpr std::array Densities = {0.625, 2.0 / 3, 1.0, 4.0 / 3};

    /// A size's part of the name. A picture whose shape differs a little from what was asked ends in "-fit": it
    /// serves only a Picture that keeps its shape. One drawn to a shape other than its own ends in "-stretch", and
    /// serves only a Picture that does not.
    static QString SizeName(QSize asked, bool fitted = false) {
        return QString("%1x%2%3").arg(asked.width()).arg(asked.height()).arg(fitted ? "-fit" : "");
    }
    static QString StretchedName(QSize asked) { return SizeName(asked) + "-stretch"; }

    /// Whether a picture's address is an SVG of the art in the resources, which the build may have drawn.
    static bool IsArt(const QUrl& picture) {
        return picture.scheme() == "qrc" && picture.path().startsWith("/art/") && picture.path().endsWith(".svg");
    }
    /// Whether an address that Find gave is of a larger drawing, made smaller as it is read.
    static bool IsMadeSmaller(const QUrl& found) {
        return found.path().endsWith("/fit") || found.path().endsWith("/stretch");
    }

    /// The address of what was drawn for an SVG in the resources at the size asked for, or else of a larger drawing
    /// that is made smaller as it is read, or an empty one.
    static QUrl Find(const QUrl& svg, QSize asked, bool keepsShape);
    /// The size that an SVG of the art is drawn at by itself, or an empty size for any other picture.
    static QSize OwnSize(const QUrl& svg);
    /// Reads the lists of own sizes and of what was drawn ahead of the first picture that looks in them.
    static void ReadLists();

    using Wanted = QList<std::pair<QString, QSize>>;
    /// Starts reading pictures on worker threads, each an id and the size asked for; requestImage then takes them.
    static void ReadAhead(Wanted wanted);
    /// Runs a read that ReadAhead starts, and gives its picture once it is read.
    using Reader = std::function<QFuture<QImage>(std::function<QImage()> read)>;
    /// Has ReadAhead run its reads with this from now on, where a test wants them in an order of its own; an empty one
    /// runs them on the pool's threads again.
    static void ReadAheadWith(Reader reader);
    /// Lets go of what was read ahead and not taken, but for these.
    static void ForgetReadAhead(const Wanted& kept = {});
    /// Gives back to the system, on a worker thread, the memory of the larger pictures let go of since it was last
    /// called, which the pictures read meanwhile did not take up.
    static void LetGoOfSpareMemory();
    /// The bytes of that memory that are kept now.
    static qsizetype SpareMemory();

    PrerenderedArt() : QQuickImageProvider(Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    static QImage Produce(const QString& id, QSize requestedSize);
    static QImage Read(const QString& id);
};
