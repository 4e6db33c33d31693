#include "engine/prerendered_art.h"

#include <private/qquickpixmapcache_p.h>

#include <zstd.h>
#include <QFuture>
#include <QMutex>
#include <QResource>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <atomic>
#include <numeric>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

const QHash<QString, QSize>& OwnSizeTable() {
    static const QHash<QString, QSize> sizes = [] {
        QHash<QString, QSize> sizes;
        for (const QByteArray& line : QResource(":/" + PrerenderedArt::OwnSizes).uncompressedData().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 3) sizes.insert(QString::fromUtf8(fields[0]), {fields[1].toInt(), fields[2].toInt()});
        }
        return sizes;
    }();
    return sizes;
}

/// For each "art/PATH/", the names of the sizes that it was drawn at, in order.
const QHash<QString, QStringList>& DrawnTable() {
    static const QHash<QString, QStringList> drawn = [] {
        QHash<QString, QStringList> drawn;
        QStringList* sizes = nullptr;
        for (const QByteArray& line : QResource(":/" + PrerenderedArt::DrawnList).uncompressedData().split('\n')) {
            if (line.endsWith('/')) {
                sizes = &drawn[QString::fromUtf8(line)];
            } else if (sizes && !line.isEmpty()) {
                sizes->append(QString::fromUtf8(line));
            }
        }
        for (QStringList& names : drawn) names.sort();
        return drawn;
    }();
    return drawn;
}

}  // namespace

QUrl PrerenderedArt::Find(const QUrl& svg, QSize asked, bool keepsShape) {
    if (!IsArt(svg)) return {};
    const QString name = svg.path().mid(1).chopped(4) + '/';
    const QStringList drawn = DrawnTable().value(name);
    for (const QString& size : {SizeName(asked), keepsShape ? SizeName(asked, true) : StretchedName(asked)}) {
        if (drawn.contains(size)) return QUrl("image://prerendered/" + name + size);
    }

    // Else the smallest drawing that is larger, made smaller as it is read.
    QString best;
    int bestWidth = INT_MAX;
    for (const QString& size : drawn) {
        // Out of its own shape, it would not come back to it.
        if (size.endsWith("-stretch")) continue;
        const int width = size.section('x', 0, 0).toInt();
        const int height = size.section('x', 1).section('-', 0, 0).toInt();
        if (width >= asked.width() && height >= asked.height() && width < bestWidth) {
            best = size;
            bestWidth = width;
        }
    }
    if (best.isEmpty()) return {};
    return QUrl("image://prerendered/" + name + best + (keepsShape ? "/fit" : "/stretch"));
}

QSize PrerenderedArt::OwnSize(const QUrl& svg) { return IsArt(svg) ? OwnSizeTable().value(svg.path().mid(1)) : QSize(); }

void PrerenderedArt::ReadLists() {
    OwnSizeTable();
    DrawnTable();
}

namespace {

QMutex readingAhead;
QHash<QString, QFuture<QImage>> readAhead;

QString AheadKey(const QString& id, QSize requestedSize) {
    return QString("%1 %2x%3").arg(id).arg(requestedSize.width()).arg(requestedSize.height());
}

}  // namespace

void PrerenderedArt::ReadAhead(Wanted wanted) {
    // The largest first: the pool's threads take them in turn, and one that none has begun yet when the polish wants it
    // is read on the waiting thread itself, where the largest would hold up the frame the longest.
    std::ranges::stable_sort(wanted, std::greater{}, [](const auto& picture) {
        return qint64(picture.second.width()) * picture.second.height();
    });
    const QMutexLocker lock(&readingAhead);
    for (const auto& [id, requestedSize] : wanted) {
        QFuture<QImage>& future = readAhead[AheadKey(id, requestedSize)];
        if (!future.isValid()) future = QtConcurrent::run([id, requestedSize] { return Produce(id, requestedSize); });
    }
}

void PrerenderedArt::ForgetReadAhead(const Wanted& kept) {
    QSet<QString> keys;
    for (const auto& [id, requestedSize] : kept) keys.insert(AheadKey(id, requestedSize));
    const QMutexLocker lock(&readingAhead);
    readAhead.removeIf([&keys](const auto& entry) { return !keys.contains(entry.key()); });
}

QImage PrerenderedArt::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QFuture<QImage> ahead;
    {
        const QMutexLocker lock(&readingAhead);
        ahead = readAhead.take(AheadKey(id, requestedSize));
    }
    const QImage image = ahead.isValid() ? ahead.result() : Produce(id, requestedSize);
    if (size) *size = image.size();
    return image;
}

QImage PrerenderedArt::Produce(const QString& id, QSize requestedSize) {
    const QString scaling = id.section('/', -1);
    const bool scaled = scaling == "fit" || scaling == "stretch";
    QImage image = Read(scaled ? id.section('/', 0, -2) : id);
    if (scaled && !image.isNull() && requestedSize.isValid()) {
        // As Qt sizes an SVG that it draws for an image of that fill mode.
        QQuickImageProviderOptions options;
        options.setPreserveAspectRatioFit(scaling == "fit");
        const QSize target = QQuickImageProviderWithOptions::loadSize(image.size(), requestedSize, "svg", options, 1);
        if (target.isValid() && target != image.size()) {
            image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    return image;
}

#ifdef Q_OS_LINUX
// Where the pack of the pictures drawn ahead lies, in a program that holds it.
extern const unsigned char* const prerendered_pack_begin __attribute__((weak));
extern const unsigned char* const prerendered_pack_end __attribute__((weak));
#endif

namespace {

#ifdef Q_OS_LINUX
/// Lets go of the whole pages that lie between the two addresses.
void DropPages(quintptr from, quintptr to) {
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const auto start = (from + page - 1) / page * page;
    const auto end = to / page * page;
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
}
#endif

/// The packed bytes lie in the program's file, and are read again from it if they are wanted again.
void ForgetPacked(const QResource& packed) {
#ifdef Q_OS_LINUX
    if (!&prerendered_pack_begin || !&prerendered_pack_end) return;
    const auto first = quintptr(packed.data());
    const auto last = first + quintptr(packed.size());
    // Reading a page of the file maps the pages around it as well, up to this far, and those of other pictures go too:
    // all that lies within the pack, whose bytes are nothing but these lists and pictures.
    constexpr quintptr faultAround = 64 * 1024;
    DropPages(std::max(quintptr(prerendered_pack_begin), first / faultAround * faultAround),
              std::min(quintptr(prerendered_pack_end), last / faultAround * faultAround + faultAround));
#else
    Q_UNUSED(packed);
#endif
}

}  // namespace

QImage PrerenderedArt::Read(const QString& id) {
    const QResource packed(":/" + Folder + id);
    // The drawings pack themselves, so the pack holds their bytes as they stand.
    if (!packed.isValid() || packed.compressionAlgorithm() != QResource::NoCompression) return {};
    QImage image = Unpack(packed.data(), packed.size());
    ForgetPacked(packed);
    return image;
}

QImage PrerenderedArt::Unpack(const uchar* bytes, qsizetype size) {
    Header header;
    if (size < qsizetype(sizeof header)) return {};
    memcpy(&header, bytes, sizeof header);
    if (header.width <= 0 || header.height <= 0) return {};
    const int rows = BandRows({header.width, header.height});
    if (header.bands != (header.height + rows - 1) / rows ||
        size < qsizetype(sizeof header) + qsizetype(sizeof(qint32)) * header.bands) {
        return {};
    }
    std::vector<qint32> ends(header.bands);
    memcpy(ends.data(), bytes + sizeof header, sizeof(qint32) * ends.size());
    const uchar* frames = bytes + sizeof header + sizeof(qint32) * ends.size();
    const qsizetype framesSize = size - (frames - bytes);
    for (int band = 0; band < header.bands; ++band) {
        if (ends[band] < (band ? ends[band - 1] : 0) || ends[band] > framesSize) return {};
    }

    // An opaque picture is drawn by copying it, and hides what lies under it from the painting.
    QImage image(header.width, header.height,
                 header.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    uchar* pixels = image.bits();
    std::atomic<bool> whole = true;
    std::vector<int> bands(header.bands);
    std::iota(bands.begin(), bands.end(), 0);
    const auto unpack = [&](int band) {
        const qsizetype begin = band ? ends[band - 1] : 0;
        const qsizetype expected = qsizetype(std::min(rows, header.height - band * rows)) * image.bytesPerLine();
        const size_t made = ZSTD_decompress(pixels + qsizetype(band) * rows * image.bytesPerLine(), expected,
                                            frames + begin, ends[band] - begin);
        if (ZSTD_isError(made) || qsizetype(made) != expected) whole = false;
    };
    if (bands.size() == 1) {
        unpack(0);
    } else {
        QtConcurrent::blockingMap(bands, unpack);
    }
    return whole ? image : QImage();
}
